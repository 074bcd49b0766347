#pragma once
#include <stdexcept>
#include <string>

// Numbers of the run-time failures the program raises itself.
enum FailureNumber : int {
    kErrOverflow = 6,
    kErrDivisionByZero = 11,
    kErrSubscript = 9,
    kErrTypeMismatch = 13,
    kErrInternal = 51,
};

// A trapped run-time failure: its number, the component in which it arose,
// a description and, where it names one, a help file and topic.
struct Failure : std::runtime_error {
    int number;
    std::string source;
    std::string description;
    std::string helpFile;
    int helpContext = 0;

    Failure(int number, std::string source, std::string description,
            std::string helpFile = {}, int helpContext = 0);
};

// Raises the failure with the usual description for its number.
[[noreturn]] void raiseFailure(int number, const std::string& source = "tarvix");
std::string failureDescription(int number);

// Any exception as a failure, so that a handler reports everything alike.
Failure asFailure(const std::exception& e);

enum class ErrorForm {
    Dialog, // "エラー番号 = " ... : the Loads, Quit and the premises dialog
    Timer,  // "エラー番号 " ...   : the timers, Start, Reset, the history
};

// The text of the failure report box in its form.
std::string errorHyoujiText(const Failure& f, ErrorForm form);
