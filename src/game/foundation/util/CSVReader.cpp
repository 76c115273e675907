// Comma-separated values read by hand: quotes guard commas, cells become numbers when they can.
#include "game/foundation/util/CSVReader.h"

#include <charconv>
#include <cstdint>

namespace game {
namespace {

// Parses comma-separated text in two independent ways. Read cuts the text into lines, splits each
// into cells and types the cleaned cells as int, float or text, while ConvertCSVToJSON cuts lines
// itself and keeps every cell as trimmed text. Both share Cells for splitting at commas, and both
// cut lines before quotes are looked at, so a quoted cell cannot span lines.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      // "\r\n" and "\n\r" are one break.
      if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
      continue;
    }
    current += c;
  }
  // The remainder is pushed even when empty, so the result has at least one line; "a\n" gives "a"
  // and "".
  lines.push_back(current);
  return lines;
}

/// Splits at commas outside double quotes.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string current;
  bool quoted = false;
  for (const char c : line) {
    // The quote only toggles the state and stays in the cell; CleanCell strips it later for Read.
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      cells.push_back(current);
      current.clear();
      continue;
    }
    current += c;
  }
  cells.push_back(current);
  return cells;
}

std::string CleanCell(std::string cell) {
  std::size_t from = 0, to = cell.size();
  while (from < to && cell[from] == '"') ++from;
  while (to > from && cell[to - 1] == '"') --to;
  std::string out;
  for (std::size_t i = from; i < to; ++i)
    if (cell[i] != '\\') out += cell[i];
  return out;
}

nlohmann::json CellValue(const std::string& text) {
  const char* end = text.data() + text.size();
  std::int32_t whole = 0;
  // Requiring the parse to reach `end` keeps partial numbers as text: "12" is an int, "12a" stays
  // text. An int overflow such as "3000000000" falls through to the float attempt.
  if (auto r = std::from_chars(text.data(), end, whole); !text.empty() && r.ec == std::errc() && r.ptr == end)
    return whole;
  float number = 0;
  if (auto r = std::from_chars(text.data(), end, number); !text.empty() && r.ec == std::errc() && r.ptr == end)
    return number;
  return text;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view text) {
  std::vector<Row> rows;
  const std::vector<std::string> lines = Lines(text);
  if (lines.size() < 2) return rows;
  const std::vector<std::string> header = Cells(lines[0]);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> cells = Cells(lines[i]);
    // This also drops the empty line left by a final line break. The test sees the raw cell, so a
    // first cell of two quotes still counts as filled.
    if (cells.empty() || cells[0].empty()) continue;
    Row row;
    // Columns the line lacks get no key, and cells beyond the header are dropped. A repeated
    // column name keeps its last value.
    for (std::size_t c = 0; c < header.size() && c < cells.size(); ++c) row[header[c]] = CellValue(CleanCell(cells[c]));
    rows.push_back(std::move(row));
  }
  return rows;
}

nlohmann::ordered_json CSVReader::ConvertCSVToJSON(std::string_view csvData, const std::string& mainField) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  std::vector<std::string> lines;
  std::string current;
  for (const char c : csvData) {
    if (c == '\n') {
      lines.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  lines.push_back(current);
  std::vector<std::string> names;
  for (const std::string& name : Cells(lines[0])) names.push_back(Trim(name));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (Trim(lines[i]).empty()) continue;
    const std::vector<std::string> cells = Cells(lines[i]);
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Unlike Read, a short line still gets every column; ordered_json keeps the columns in header
    // order.
    for (std::size_t c = 0; c < names.size(); ++c) object[names[c]] = c < cells.size() ? Trim(cells[c]) : std::string();
    array.push_back(std::move(object));
  }
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out[mainField] = std::move(array);
  return out;
}

}  // namespace game
