/*
 * Turns a key's name into its virtual-key code by trying the regular forms first: one letter or
 * digit, then F1 to F12, then a keypad digit. A name that fits none of them is looked up in the
 * table of named keys, and 0 means it was not there either.
 */
#include "common/key_names.h"

#include <cctype>

namespace {

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// 1-12 for "F1".."F12", else 0.
int FunctionKeyNumber(std::string_view name)
{
    // At most two characters follow the F, so the number can't overflow.
    if (name.size() < 2 || name.size() > 3 || (name[0] != 'F' && name[0] != 'f'))
        return 0;
    int number = 0;
    for (const char c : name.substr(1)) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    // The leading zero test refuses "F07", which would otherwise pass as 7.
    return name[1] != '0' && number >= 1 && number <= 12 ? number : 0;
}

}  // namespace

int VirtualKeyForName(std::string_view name)
{
    if (name.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z')
            return VkA + (c - 'A');
        if (c >= '0' && c <= '9')
            return Vk0 + (c - '0');
    }
    if (const int number = FunctionKeyNumber(name))
        return VkF1 + number - 1;
    constexpr std::string_view keypad = "Keypad ";
    // "Keypad +" passes this test too but holds no digit, so it falls through to the table.
    if (name.size() == keypad.size() + 1 && SameName(name.substr(0, keypad.size()), keypad)) {
        const char c = name.back();
        if (c >= '0' && c <= '9')
            return VkNumpad0 + (c - '0');
    }
    for (int i = 0; i < NamedKeyCount; ++i)
        if (SameName(name, NamedKeys[i].name))
            return NamedKeys[i].key;
    return 0;
}
