// Writes the help pages that list the built-in functions, constants and unit conversions,
// from the program's own tables, so the help never disagrees with what the engine knows.
// Usage: orvella-help-lists <folder>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "library/constant_table.h"
#include "library/function_table.h"
#include "library/unit_table.h"

namespace {

using namespace orvella;

// Escapes the four characters that are markup in HTML text and attribute values. Every other byte,
// non-ASCII ones included, passes through unchanged.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Title and intro are written without escaping, so callers may put markup such as <code> in them.
// The body must arrive already escaped.
std::string Page(std::string_view title, std::string_view intro, const std::string& body) {
  std::ostringstream out;
  out << "<html><head><title>" << title << "</title>\n"
      << "<style>body{font-family:sans-serif} code{font-family:monospace} h1{color:#2f6db5}"
         " td{padding:2px 8px}</style></head>\n<body>\n<h1>" << title << "</h1>\n<p>" << intro
      << "</p>\n" << body << "<p><a href=\"worksheet.htm\">The worksheet</a> | "
      << "<a href=\"intro.htm\">Contents</a></p>\n</body></html>\n";
  return out.str();
}

std::string FunctionList() {
  std::ostringstream out;
  // Each category gets a heading and a table of the function rows whose category string matches it
  // exactly. The rows are scanned once per category, so a row with a category not in
  // FunctionCategories appears nowhere.
  for (const char* category : FunctionCategories()) {
    out << "<h2>" << Escape(category) << "</h2>\n<table border=\"1\" cellspacing=\"0\">\n";
    for (const FunctionRow& row : FunctionRows()) {
      if (std::string_view(row.category) != category) continue;
      out << "<tr><td><code>" << Escape(row.name) << "(" << Escape(row.argumentText)
          << ")</code></td><td>" << Escape(row.description) << "</td></tr>\n";
    }
    out << "</table>\n";
  }
  return out.str();
}

std::string ConstantList() {
  std::ostringstream out;
  out << "<table border=\"1\" cellspacing=\"0\">\n<tr><th>Symbol</th><th>Constant</th>"
         "<th>Value</th><th>Unit</th></tr>\n";
  for (const ConstantRow& row : ConstantRows()) {
    std::ostringstream value;
    // Fifteen significant digits in the default float format, so a value such as 299792458 prints
    // in full rather than as 2.99792e+08.
    value.precision(15);
    value << row.value;
    out << "<tr><td><code>" << Escape(row.symbol) << "</code></td><td>" << Escape(row.name)
        << "</td><td>" << value.str() << "</td><td>" << Escape(row.unit) << "</td></tr>\n";
  }
  out << "</table>\n";
  return out.str();
}

std::string ConversionList() {
  std::ostringstream out;
  out << "<table border=\"1\" cellspacing=\"0\">\n<tr><th>1 unit</th><th>equals</th></tr>\n";
  // Rows come in the order PredefinedRelationsByFrom gives, and each reads as "1 from equals
  // factor to".
  for (const UnitRelationRow& row : PredefinedRelationsByFrom()) {
    std::ostringstream factor;
    factor.precision(15);
    factor << row.factor;
    out << "<tr><td><code>" << Escape(row.from) << "</code></td><td>" << factor.str()
        << " <code>" << Escape(row.to) << "</code></td></tr>\n";
  }
  out << "</table>\n";
  return out.str();
}

bool Write(const std::string& folder, const char* name, const std::string& text) {
  // Binary mode writes each newline as a single '\n' on every platform.
  std::ofstream file(folder + "/" + name, std::ios::binary);
  file << text;
  // False when the file could not be opened or a write failed.
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Exit code 2 means wrong usage, 1 a failed write, and 0 that all three pages were written.
  if (argc != 2) {
    std::cerr << "usage: orvella-help-lists <folder>\n";
    return 2;
  }
  const std::string folder = argv[1];
  // The && chain stops at the first failed write, so no later page is written and the exit code is
  // 1.
  const bool written =
      Write(folder, "functions.htm",
            Page("Built-in functions",
                 "Every function the worksheet knows, by category. Arguments in brackets may "
                 "be left out; the value after = is then used.",
                 FunctionList())) &&
      Write(folder, "constants.htm",
            Page("Constants",
                 "Physical and mathematical constants, used in expressions by their symbol, "
                 "for example <code>2*PI</code>.",
                 ConstantList())) &&
      Write(folder, "conversions.htm",
            Page("Unit conversions",
                 "The units CONVERT knows and how they relate; conversions between other pairs "
                 "go through these steps. Example: <code>CONVERT(1, \"mi\", \"m\")</code>.",
                 ConversionList()));
  return written ? 0 : 1;
}
