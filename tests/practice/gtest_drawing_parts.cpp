// The order, labels and extent of the parts of a square too big for the
// drawing area, as the drawing calls on the forms record them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/nullforms.h"
#include "practice/drawing.h"

namespace {

struct Text {
    std::string text;
    int x, y;
};

// Keeps what is drawn between two prints: the labels and the white box of
// every page.
class RecordingForms : public nl::NullForms {
public:
    struct Page {
        std::vector<std::string> labels;
        int right = 0, bottom = 0;  // corner of the white box of the part
        int texts = 0;
    };
    std::vector<Page> printed;
    Page current;
    int labelx = 0, labely = 0;

    void box(int x1, int y1, int x2, int y2, int colour) override {
        nl::NullForms::box(x1, y1, x2, y2, colour);
        if (colour == nl::White && x1 == 8 && y1 == 8 && x2 > x1 && y2 > y1) {
            current.right = x2;
            current.bottom = y2;
        }
    }
    void print(const std::string& text) override {
        if (text.find(',') != std::string::npos) {
            current.labels.push_back(text);
            labelx = tx;
            labely = ty;
        } else {
            ++current.texts;
        }
        nl::NullForms::print(text);
    }
    bool printPage() override {
        printed.push_back(current);
        current = Page{};
        return nl::NullForms::printPage();
    }
};

struct Layout {
    int n, cellwidth, partcols, partrows;
};

struct Expected {
    std::vector<std::string> labels;
    std::vector<int> rights, bottoms;
};

void run(const Layout& l, const Expected& e) {
    nl::State st;
    RecordingForms forms;
    nl::Drawing drawing(st, forms);
    st.settings.sqrsize = l.n;
    st.settings.startnum = 1;
    st.settings.distance = 1;
    st.fitorder();
    st.layout.pagewidth = 753;
    st.layout.pageheight = 530;
    st.layout.originx = st.layout.originy = 8;
    st.layout.cellwidth = l.cellwidth;
    st.layout.partcols = l.partcols;
    st.layout.partrows = l.partrows;
    int cells = 0;
    for (int y = 1; y <= l.n; ++y)
        for (int x = 1; x <= l.n; ++x) st.grids.puzzle(x, y) = st.grids.square(x, y) = ++cells;

    drawing.showsquare();

    ASSERT_EQ(forms.printed.size(), e.labels.size());
    int texts = forms.current.texts;
    for (size_t i = 0; i < e.labels.size(); ++i) {
        SCOPED_TRACE(e.labels[i]);
        ASSERT_EQ(forms.printed[i].labels.size(), 1u);
        EXPECT_EQ(forms.printed[i].labels[0], e.labels[i]);
        EXPECT_EQ(forms.printed[i].right, e.rights[i]);
        EXPECT_EQ(forms.printed[i].bottom, e.bottoms[i]);
        texts += forms.printed[i].texts;
    }
    // Every cell drawn once, the label at the full part width, the window
    // cleared after every page and the part counts put back.
    EXPECT_EQ(texts, l.n * l.n);
    if (!e.labels.empty()) {
        EXPECT_EQ(forms.labelx, l.partcols * l.cellwidth + 14);
        EXPECT_EQ(forms.labely, 8);
    }
    EXPECT_EQ(forms.clears, static_cast<int>(e.labels.size()));
    EXPECT_EQ(st.layout.partcols, l.partcols);
    EXPECT_EQ(st.layout.partrows, l.partrows);
}

TEST(DrawingParts, OnlyWideGoesAcrossOneBand) {
    run({11, 72, 10, 11}, {{"1,1", "2,1"}, {8 + 720, 8 + 72}, {8 + 198, 8 + 198}});
}

TEST(DrawingParts, OnlyTallGoesDownOnePartPerBand) {
    // 31 columns of 24 fit across (752), 31 rows do not.
    run({31, 24, 31, 29}, {{"1,1", "1,2"}, {8 + 744, 8 + 744}, {8 + 522, 8 + 36}});
}

TEST(DrawingParts, WideAndTallRunAcrossThenDown) {
    run({31, 32, 23, 29}, {{"1,1", "2,1", "1,2", "2,2"},
                           {8 + 736, 8 + 256, 8 + 736, 8 + 256},
                           {8 + 522, 8 + 522, 8 + 36, 8 + 36}});
}

TEST(DrawingParts, FittingSquareIsNeitherLabelledNorPrinted) { run({29, 24, 29, 29}, {{}, {}, {}}); }

}  // namespace
