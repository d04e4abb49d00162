// Compares XML documents as parsed trees: element names, every attribute
// with its value in the order written, child elements in order, and texts
// that are not blank. Blank text between elements (line breaks and
// indentation) does not count, so an indented file can hold the expected
// form of a one-line message.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace skx::support {

// Two texts in the program's form (Windows-1252, no declaration needed).
::testing::AssertionResult SameXmlText(const std::string& expected, const std::string& actual);

// The expected document from a file (any encoding its declaration names),
// the actual one a text in the program's form. With SKX_UPDATE_GOLDEN=1 in
// the environment the file is first written from the text, indented.
::testing::AssertionResult XmlTextMatchesFile(const std::string& path, const std::string& actual);

}  // namespace skx::support
