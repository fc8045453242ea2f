#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace halvex {

/// An object's tag: a word kept once for the whole process, so that every object holds only a pointer to it.
/// The text is never freed, so a tag never dangles whatever text it was set from. Two tags are equal when they
/// hold the same text, which for two tags is one pointer comparison. Tags are never ordered by their pointers.
class Tag {
public:
    Tag() = default;
    Tag(std::string_view text) : text(Intern(text)) {}  // NOLINT(google-explicit-constructor): set from any text
    Tag(const std::string& text) : Tag(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
    Tag(const char* text) : Tag(std::string_view(text)) {}         // NOLINT(google-explicit-constructor)

    std::string_view View() const { return text; }
    const char* CStr() const { return text; }
    bool Empty() const { return *text == '\0'; }

    friend bool operator==(Tag a, Tag b) { return a.text == b.text; }
    friend bool operator==(Tag a, std::string_view b) { return a.View() == b; }
    friend bool operator==(Tag a, const std::string& b) { return a.View() == b; }
    friend bool operator==(Tag a, const char* b) { return a.View() == b; }
    friend std::ostream& operator<<(std::ostream& out, Tag tag) { return out << tag.View(); }

private:
    /// The one lasting copy of `text`; the empty text needs none.
    static const char* Intern(std::string_view text);

    static constexpr char kEmpty[] = "";

    const char* text = kEmpty;
};

}  // namespace halvex
