/*
 * Checks a key when it is constructed, so that no object holds an invalid one.
 */
#include "data/cipher_key.h"

#include <algorithm>
#include <locale>
#include <stdexcept>
#include <utility>

CipherKey::CipherKey(std::string letters) : letters(std::move(letters)) {
    // The parameter of the same name has been moved from, so the member must be tested.
    if (!IsValid(this->letters)) {
        throw std::invalid_argument("The cipher key must be six ASCII letters");
    }
}

bool CipherKey::IsValid(const std::string& text) {
    constexpr std::size_t kLength = 6;
    // The classic locale accepts ASCII letters only.
    const auto isLetter = [](char symbol) { return std::isalpha(symbol, std::locale::classic()); };
    return text.size() == kLength && std::ranges::all_of(text, isLetter);
}
