#pragma once
// What the files of QtForms share: the client area's size, the bound of the
// drawing, the window's font and the conversion of texts.

#include <QFont>
#include <QString>
#include <string>

namespace nl {

constexpr int ClientWidth = 792, ClientHeight = 403;
// Nothing the program draws lies this far out; a wild coordinate must not
// make the drawing take all memory.
constexpr int DrawingLimit = 4096;

inline QString qstr(const std::string& s) { return QString::fromStdString(s); }
inline QString qstr(const char* s) { return QString::fromUtf8(s ? s : ""); }

// The layout was made for a narrower face than any free one. A 4% narrower
// Liberation Sans keeps every one-line caption of the controls on one line
// and every wrapped one within its box; in the drawing it keeps a digit
// within 7 pixels (6.92 at 13 pixels, against 7.22 at full width), so that
// the 8 pixels a character has in a cell leave a white column before the
// line, at every density of the screen and on paper.
constexpr int narrow = 96;

inline QFont liberation(int pixels, int stretch = 100) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(stretch);
    return font;
}

}  // namespace nl
