// The IDTF text as a tree of lines: each line is a list of words, and a line ending in "{" owns the
// lines up to its matching "}".
#pragma once

#include <memory>
#include <string>
#include <vector>

struct IdtfLine
{
    std::vector<std::string> words; // quoted words without their quotes
    std::vector<IdtfLine> children; // filled when the line opened a block
    bool opensBlock = false;
    int lineNumber = 0;

    // The first child line whose first word is key, or null.
    const IdtfLine* find(const std::string& key) const;
    // The word after key on the first child line that starts with key; throws when absent.
    const std::string& value(const std::string& key) const;
};

class IdtfDocument
{
  public:
    // Parses the text; throws std::runtime_error with the line number when it is not well formed.
    static IdtfDocument parse(const std::string& text);
    static IdtfDocument load(const std::string& path);

    const IdtfLine& root() const { return m_root; }

  private:
    IdtfLine m_root;
};
