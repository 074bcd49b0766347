/*
 * Turns failure numbers into Failure exceptions with their usual descriptions, maps other
 * exceptions onto failure numbers, and writes the report text in dialog or timer form.
 */
#include "core/failure.h"

#include "core/number_text.h"

// The base is built first, so it copies the description before the member takes it by move.
Failure::Failure(int number_, std::string source_, std::string description_,
                 std::string helpFile_, int helpContext_)
    : std::runtime_error(description_), number(number_), source(std::move(source_)),
      description(std::move(description_)), helpFile(std::move(helpFile_)),
      helpContext(helpContext_) {}

std::string failureDescription(int number) {
    switch (number) {
    case kErrOverflow: return "オーバーフローしました。";
    case kErrSubscript: return "インデックスが有効範囲にありません。";
    case kErrDivisionByZero: return "0 で除算しました。";
    case kErrTypeMismatch: return "型が一致しません。";
    case 7: return "メモリが不足しています。";
    default: return "アプリケーション定義またはオブジェクト定義のエラーです。";
    }
}

void raiseFailure(int number, const std::string& source) {
    throw Failure(number, source, failureDescription(number));
}

// A Failure is kept as it is; running out of memory becomes 7, out of range becomes the subscript
// failure, and anything else becomes the internal one.
Failure asFailure(const std::exception& e) {
    if (auto f = dynamic_cast<const Failure*>(&e)) return *f;
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return Failure(7, "tarvix", failureDescription(7));
    if (dynamic_cast<const std::out_of_range*>(&e))
        return Failure(kErrSubscript, "tarvix", failureDescription(kErrSubscript));
    return Failure(kErrInternal, "tarvix", failureDescription(kErrInternal));
}

std::string errorHyoujiText(const Failure& f, ErrorForm form) {
    // Non-negative numbers get a leading blank, so failure 6 from tarvix reads "エラー番号 =  6、tarvix"
    // in dialog form and "エラー番号  6tarvix" in timer form.
    const std::string number = numberWithBlank(f.number);
    std::string text = form == ErrorForm::Dialog
                           ? "エラー番号 = " + number + "、" + f.source
                           : "エラー番号 " + number + f.source;
    text += " でエラーが発生しました。 ";
    text += '\r';
    text += f.description;
    return text;
}
