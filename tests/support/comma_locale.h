#pragma once
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

// Switches the whole process to a locale whose decimal mark is a comma, as a
// desktop started with LC_ALL=de_DE.UTF-8 would (Qt calls setlocale from the
// environment), and back again at the end of the scope. A locale the machine
// has is taken first; otherwise one is built with localedef into a folder of
// its own. `ready()` is false, with the reason in `why`, when neither works.
class CommaLocale {
public:
    CommaLocale() {
        before_ = std::setlocale(LC_ALL, nullptr);
        if (const char* p = std::getenv("LOCPATH")) locpathBefore_ = p;
        hadLocpath_ = std::getenv("LOCPATH") != nullptr;
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (use(name)) return;
        const std::string folder = builtFolder();
        if (folder.empty()) {
            why = "no comma-decimal locale installed, and localedef could not build de_DE.UTF-8";
            return;
        }
        ::setenv("LOCPATH", folder.c_str(), 1);
        if (!use("de_DE.UTF-8")) why = "the built de_DE.UTF-8 locale does not load";
    }
    ~CommaLocale() {
        if (hadLocpath_) ::setenv("LOCPATH", locpathBefore_.c_str(), 1);
        else ::unsetenv("LOCPATH");
        std::setlocale(LC_ALL, before_.c_str());
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool ready() const { return why.empty(); }
    std::string why;

private:
    static bool use(const char* name) {
        return std::setlocale(LC_ALL, name) != nullptr &&
               std::string(std::localeconv()->decimal_point) == ",";
    }

    // Built once per test program, removed when it exits.
    static std::string builtFolder() {
        static const struct Built {
            std::filesystem::path folder;
            Built() {
                std::error_code ec;
                folder = std::filesystem::temp_directory_path(ec) /
                         ("tarvix-locale-" + std::to_string(::getpid()));
                std::filesystem::create_directories(folder, ec);
                const std::string command = "localedef -i de_DE -f UTF-8 '" +
                                            (folder / "de_DE.UTF-8").string() +
                                            "' >/dev/null 2>&1";
                std::system(command.c_str());
                if (!std::filesystem::exists(folder / "de_DE.UTF-8" / "LC_NUMERIC", ec)) {
                    std::filesystem::remove_all(folder, ec);
                    folder.clear();
                }
            }
            ~Built() {
                std::error_code ec;
                if (!folder.empty()) std::filesystem::remove_all(folder, ec);
            }
        } built;
        return built.folder.string();
    }

    std::string before_;
    std::string locpathBefore_;
    bool hadLocpath_ = false;
};
