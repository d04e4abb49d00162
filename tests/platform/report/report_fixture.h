// A small data folder for report definitions: an event, its two segments
// and the skaters of the first one, written through the storage kit; and a
// definition from its text, laid out over the folder.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/report.h"
#include "platform/xbase/table.h"
#include "support/temp_folder.h"

namespace skx::report {

struct Skater {
  int id;
  const char* name;
  const char* nation;
  int group;
  double points;
};

// count skaters named prefix and their number (zero-padded to width), all
// of AUT, in groups of groupSize, with step points more than the one before.
inline std::vector<Skater> NumberedSkaters(int count, const std::string& prefix, size_t width,
                                           int groupSize, double step) {
  static std::deque<std::string> names;  // the skaters point into it
  std::vector<Skater> skaters;
  for (int i = 1; i <= count; ++i) {
    std::string number = std::to_string(i);
    if (number.size() < width) number.insert(0, width - number.size(), '0');
    names.push_back(prefix + number);
    skaters.push_back({i, names.back().c_str(), "AUT", (i - 1) / groupSize + 1, step * i});
  }
  return skaters;
}

class TinyFolder {
 public:
  // Skaters of segment 1 (event 1); segment 2 has none.
  explicit TinyFolder(const std::vector<Skater>& skaters = DefaultSkaters()) {
    Create("EVT", {{"EVT_ID", 'N', 8, 0}, {"EVT_NAME", 'C', 30, 0}}, [](xbase::Table& t) {
      Row(t, {{"EVT_ID", "1"}, {"EVT_NAME", "Tiny Trophy"}});
    });
    Create("SCP", {{"SCP_ID", 'N', 8, 0}, {"EVT_ID", 'N', 8, 0}, {"SCP_NAME", 'C', 30, 0}},
           [](xbase::Table& t) {
             Row(t, {{"SCP_ID", "1"}, {"EVT_ID", "1"}, {"SCP_NAME", "Short Program"}});
             Row(t, {{"SCP_ID", "2"}, {"EVT_ID", "1"}, {"SCP_NAME", "Free Skating"}});
           });
    Create("SK",
           {{"SK_ID", 'N', 8, 0},
            {"SCP_ID", 'N', 8, 0},
            {"SK_NAME", 'C', 120, 0},
            {"SK_NAT", 'C', 3, 0},
            {"SK_GROUP", 'N', 4, 0},
            {"SK_PTS", 'N', 8, 2}},
           [&](xbase::Table& t) {
             for (const Skater& s : skaters) {
               Row(t, {{"SK_ID", std::to_string(s.id)},
                       {"SCP_ID", "1"},
                       {"SK_NAME", s.name},
                       {"SK_NAT", s.nation},
                       {"SK_GROUP", std::to_string(s.group)},
                       {"SK_PTS", Points(s.points)}});
             }
           });
  }

  static std::vector<Skater> DefaultSkaters() {
    return {{1, "Anna Berg", "AUT", 1, 50.5},
            {2, "Bea Cole", "GER", 1, 61.25},
            {3, "Cleo Dunn", "AUT", 2, 40},
            {4, "Dora Eck", "ITA", 2, 55}};
  }

  const std::string& data() const { return folder_.path(); }
  std::string Path(const std::string& name) const { return folder_.File(name); }
  // Writes the definition beside the tables and returns its path.
  std::string Definition(const std::string& name, const std::string& xml) const {
    folder_.Write(name, xml);
    return folder_.File(name);
  }

 private:
  template <typename Fill>
  void Create(const std::string& name, const std::vector<xbase::FieldDef>& fields, Fill fill) {
    int result = 0;
    auto table = xbase::Table::Create(folder_.File(name + ".DBF"), fields, {}, &result);
    ASSERT_NE(table, nullptr) << name;
    fill(*table);
    ASSERT_EQ(table->Flush(), 0);
  }
  static std::string Points(double points) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", points);
    return text;
  }
  static void Row(xbase::Table& t, const std::vector<std::pair<const char*, std::string>>& values) {
    ASSERT_EQ(t.AppendBlank(), 0);
    for (const auto& [field, value] : values) ASSERT_EQ(t.FieldByName(field)->Assign(value), 0);
  }

  support::TempFolder folder_;
};

// A definition body inside <report>, with the data of the tiny folder.
inline std::string TinyReport(const std::string& body, const std::string& attributes = "") {
  return "<?xml version=\"1.0\"?>\n<report" + attributes +
         ">\n<data><table name=\"SK\"/><table name=\"SCP\" link=\"SK.SCP_ID = SCP_ID\"/>"
         "<table name=\"EVT\" link=\"SCP.EVT_ID = EVT_ID\"/></data>\n" +
         body + "\n</report>\n";
}

// Texts are measured in the report's fonts, as the viewer and the tool do:
// in the program's Qt application.
inline void MeasuringApplication() {
  static int argc = 1;
  static char name0[] = "platform_report_test";
  static char* argv[] = {name0, nullptr};
  static QGuiApplication* app =
      QGuiApplication::instance() == nullptr ? new QGuiApplication(argc, argv) : nullptr;
  (void)app;
}

// Opens and runs the definition; null with *error when it is refused.
inline std::unique_ptr<Report> RunReport(
    const TinyFolder& folder, const std::string& xml, std::string* error,
    const std::string& selection = "", const std::string& name = "t.RPT",
    const std::vector<std::pair<std::string, std::string>>& values = {}) {
  MeasuringApplication();
  error->clear();
  auto report = Report::Open(folder.Definition(name, xml), error);
  if (report == nullptr) return nullptr;
  if (!selection.empty() && !report->SetSelectionFormula(selection, error)) return nullptr;
  for (const auto& [formula, value] : values) report->SetFormulaValue(formula, value);
  if (!report->Run(folder.data(), error)) return nullptr;
  return report;
}

// The texts of one page, top to bottom and left to right, one per line.
inline std::string PageText(const Document& document, size_t page) {
  std::vector<const PageItem*> items;
  for (const PageItem& item : document.pages.at(page))
    if (item.kind == PageItem::Kind::kText) items.push_back(&item);
  std::stable_sort(items.begin(), items.end(), [](const PageItem* a, const PageItem* b) {
    return a->y != b->y ? a->y < b->y : a->x < b->x;
  });
  std::string text;
  for (const PageItem* item : items) text += item->text + "\n";
  return text;
}

}  // namespace skx::report
