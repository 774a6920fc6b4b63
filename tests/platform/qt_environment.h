#pragma once
// Environment variables set or unset for as long as one test needs them.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <map>
#include <string>

namespace nl::testing {

class Variables {
public:
    Variables() = default;
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;
    void set(const char* name, const QByteArray& value) {
        keep(name);
        qputenv(name, value);
    }
    void unset(const char* name) {
        keep(name);
        qunsetenv(name);
    }
    ~Variables() {
        for (const auto& [name, value] : saved)
            value.isNull() ? qunsetenv(name.c_str()) : qputenv(name.c_str(), value);
    }

private:
    void keep(const char* name) {
        if (!saved.count(name)) saved[name] = qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
    }
    std::map<std::string, QByteArray> saved;
};

// The user's saved printer settings in the home folder `home`.
inline bool writeLpoptions(const QString& home, const QByteArray& text) {
    QFile options(QDir(home).filePath(".cups/lpoptions"));
    return QDir(home).mkpath(".cups") && options.open(QIODevice::WriteOnly) &&
           options.write(text) == text.size();
}

// A user whose home is `home` and who names `printer` in the variable
// `variable` (PRINTER or LPDEST) or, with none, in the saved settings
// `lpoptions`; no other variable names one, and documents go under home.
inline bool namePrinter(Variables& env, const QString& home, const QByteArray& variable,
                        const QByteArray& printer, const QByteArray& lpoptions) {
    env.set("HOME", home.toUtf8());
    env.unset("XDG_DOCUMENTS_DIR");
    env.unset("LPDEST");
    env.unset("PRINTER");
    if (!variable.isEmpty()) {
        env.set(variable.constData(), printer);
        return true;
    }
    return writeLpoptions(home, lpoptions);
}

}  // namespace nl::testing
