/*
 * Turns the mangled name of a type into readable C++ by recursive descent. The reading methods
 * take characters off the front of one shared view and give nothing when they meet something
 * unknown, which ends the whole attempt. Type and WithArguments call each other for nested
 * templates. Names read on the way are stored in the order in which the ABI numbers them, so that
 * later back references find them. FullTypeName makes a fresh reader for each name and falls back
 * to the mangled text; ShortTypeName cuts down its result.
 */
#include "engine/core/type_name.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Reads the names of classes the way the C++ ABI writes them into type_info, which is all the game asks of
// it: "N7Quendal13GameFramework12LocalizationE" is "Quendal::GameFramework::Localization". The ABI's general
// demangler is large, and the browser's program pays for every byte of it. A name this one cannot read, such
// as one with the ABI's abbreviations for the standard library's allocators and strings, stays as written.
class NameReader {
public:
    explicit NameReader(std::string_view mangled) : _rest(mangled) {}

    // Text left over means that only a prefix was understood, so the name counts as unread.
    // Reading uses up the view, so a reader serves for one call.
    std::optional<std::string> Whole() {
        std::optional<std::string> name = Type();
        if (!name || !_rest.empty()) return std::nullopt;
        return name;
    }

private:
    std::optional<std::string> Type() {
        if (Take('N')) return Nested();
        // Built-in types are returned without Remember: the ABI gives them no number, and an extra
        // entry would shift the back references after it.
        if (auto builtin = Builtin()) return builtin;
        std::optional<std::string> name;
        // This has to be tried before the plain 'S', since Substitution would take the 't' for a
        // bad digit and give up.
        if (Take("St")) {
            name = SourceName();
            if (name) name = Remember("std::" + *name);
        } else if (_rest.starts_with('S')) {
            name = Substitution();
        } else {
            name = SourceName();
            if (name) Remember(*name);
        }
        return name ? WithArguments(*name) : std::nullopt;
    }

    // Each longer prefix is remembered as it is built: "N1A1BIiEE" stores "A", "A::B" and
    // "A::B<int>", which "S_", "S0_" and "S1_" then refer to.
    std::optional<std::string> Nested() {
        std::string name;
        if (Take("St")) {
            name = "std";
        } else if (_rest.starts_with('S')) {
            std::optional<std::string> earlier = Substitution();
            if (!earlier) return std::nullopt;
            name = *earlier;
            if (!WithArguments(name)) return std::nullopt;
        }
        while (!Take('E')) {
            std::optional<std::string> part = SourceName();
            if (!part) return std::nullopt;
            if (!name.empty()) name += "::";
            name += *part;
            Remember(name);
            if (!WithArguments(name)) return std::nullopt;
        }
        return name.empty() ? std::nullopt : std::optional(name);
    }

    // Appends the template's arguments, "<A, B>", if the name has any.
    std::optional<std::string> WithArguments(std::string& name) {
        if (!Take('I')) return name;
        name += '<';
        for (bool first = true; !Take('E'); first = false) {
            // An argument stores its own names before the finished template is stored:
            // "3FooIN1A1BEE" gives "Foo", "A", "A::B" and then "Foo<A::B>".
            std::optional<std::string> argument = Type();
            if (!argument) return std::nullopt;
            name += (first ? "" : ", ") + *argument;
        }
        // The space keeps two closing brackets apart, as in "A<B<int> >".
        name += name.back() == '>' ? " >" : ">";
        return Remember(name);
    }

    // "S_" is the first name that can be referred back to, "S0_" the second, "SA_" the twelfth.
    std::optional<std::string> Substitution() {
        if (!Take('S')) return std::nullopt;
        size_t index = 0;
        if (!Take('_')) {
            // The digits are in base 36 and count from one, as the bare "S_" already has index 0:
            // "S10_" reads 36 and becomes index 37.
            for (; !Take('_'); _rest.remove_prefix(1)) {
                // Giving up as soon as the index is past the list also keeps a long run of digits
                // from overflowing it.
                if (_rest.empty() || index > _earlier.size()) return std::nullopt;
                const char digit = _rest.front();
                if (std::isdigit(static_cast<unsigned char>(digit))) {
                    index = index * 36 + static_cast<size_t>(digit - '0');
                } else if (digit >= 'A' && digit <= 'Z') {
                    index = index * 36 + static_cast<size_t>(digit - 'A' + 10);
                } else {
                    return std::nullopt;
                }
            }
            ++index;
        }
        if (index >= _earlier.size()) return std::nullopt;
        return _earlier[index];
    }

    // The reference holds only until the next name is stored, so callers copy from it at once.
    const std::string& Remember(std::string name) {
        _earlier.push_back(std::move(name));
        return _earlier.back();
    }

    std::optional<std::string> SourceName() {
        size_t length = 0;
        size_t digits = 0;
        while (digits < _rest.size() && std::isdigit(static_cast<unsigned char>(_rest[digits]))) {
            length = length * 10 + static_cast<size_t>(_rest[digits++] - '0');
            // Checked after each digit, so that a long number cannot overflow.
            if (length > _rest.size()) return std::nullopt;
        }
        if (digits == 0 || length == 0 || digits + length > _rest.size()) return std::nullopt;
        const std::string_view name = _rest.substr(digits, length);
        _rest.remove_prefix(digits + length);
        // The ABI's compilers give an unnamed namespace this name.
        return name == "_GLOBAL__N_1" ? "(anonymous namespace)" : std::string(name);
    }

    std::optional<std::string> Builtin() {
        // The two tables run in parallel: 'i' is at position 7 here, and so is "int" below. A new
        // code needs its name at the same place.
        static constexpr std::string_view CODES = "vbcahstijlmxyfd";
        static constexpr std::string_view NAMES[] = {"void",
                                                     "bool",
                                                     "char",
                                                     "signed char",
                                                     "unsigned char",
                                                     "short",
                                                     "unsigned short",
                                                     "int",
                                                     "unsigned int",
                                                     "long",
                                                     "unsigned long",
                                                     "long long",
                                                     "unsigned long long",
                                                     "float",
                                                     "double"};
        const size_t at = _rest.empty() ? std::string_view::npos : CODES.find(_rest.front());
        if (at == std::string_view::npos) return std::nullopt;
        _rest.remove_prefix(1);
        return std::string(NAMES[at]);
    }

    bool Take(char code) {
        if (!_rest.starts_with(code)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    bool Take(std::string_view code) {
        if (!_rest.starts_with(code)) return false;
        _rest.remove_prefix(code.size());
        return true;
    }

    std::string_view _rest;
    std::vector<std::string> _earlier;
};

}  // namespace

std::string FullTypeName(const std::type_info& type) {
    return NameReader(type.name()).Whole().value_or(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search runs backwards from the first '<', so colons inside the arguments do not count:
    // "Quendal::Pool<Quendal::Item>" becomes "Pool<Quendal::Item>". Without a '<' it starts at the
    // end.
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}
