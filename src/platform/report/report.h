// One open report: its definition, the title, record selection and formula
// values a job sets, and the pages it lays out from a data folder. The
// sinks (report_pdf.h, report_print.h, report_preview.h) take the pages.
#pragma once

#include <memory>
#include <string>

#include "platform/report/report_definition.h"
#include "platform/report/report_document.h"

namespace skx::report {

class Report {
 public:
  // Null with *error when the file is no report definition, or "Report File
  // not found: <path>" when there is no such file.
  static std::unique_ptr<Report> Open(const std::string& path, std::string* error);

  void SetTitle(const std::string& title) { document_.title = title; }
  // Replaces the definition's own selection (an empty text selects every
  // row). False with *error when it is no formula or names a table the
  // report does not read; the selection then stays as it was.
  [[nodiscard]] bool SetSelectionFormula(const std::string& text, std::string* error);
  // Sets the formula field of that name (any letter case) to a literal
  // value (LiteralValue); false when the report has no such formula.
  bool SetFormulaValue(const std::string& name, const std::string& value);

  // Reads the rows from the data folder and lays out the pages. False with
  // *error when a table or field is missing or a formula fails.
  [[nodiscard]] bool Run(const std::string& dataFolder, std::string* error);

  const Document& document() const { return document_; }
  const ReportDefinition& definition() const { return definition_; }

 private:
  Report() = default;

  ReportDefinition definition_;
  Formula selection_;
  Document document_;
};

}  // namespace skx::report
