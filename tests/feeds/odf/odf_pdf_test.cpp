// The message carrying a printed report's PDF: found whatever the case of its
// extension, encoded whole, refused with a box when missing, empty or too big.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "feeds/odf/odf_pdf.h"
#include "support/temp_folder.h"

namespace skx::feeds {
namespace {

// Serves as the writer's document code and as the beginning of the PDF's file name.
constexpr const char* UNIT = "FSKWSINGLES-----------FNL-000100--";

class OdfPdf : public ::testing::Test {
 protected:
  // Runs the message for a report with that document code.
  bool Run(const std::string& orisId) {
    OdfMessageWriter writer("1", "", "xml", dir_.path(), "", 0);
    writer.SetDocumentCode(UNIT);
    // The name passed on always ends in ".pdf", whatever the case of the extension on disk. The
    // version parts "2" and "1" match the "2.1" that PdfName puts into the name.
    return BuildPdfMessage(writer, {orisId, "Result Ladies", "2", "1", PdfName(orisId, ".pdf")},
                           dir_.path(), "WC2024",
                           {[&](const std::string& t) { sent_.push_back(t); }, nullptr},
                           [&](const std::string& text, const std::string& caption) {
                             boxes_.push_back(caption + ": " + text);
                           });
  }
  // For C73B this gives the unit code followed by "_C73B_2.1.pdf".
  std::string PdfName(const std::string& orisId, const char* extension) {
    return std::string(UNIT) + "_" + orisId + "_2.1" + extension;
  }

  support::TempFolder dir_;
  // Both lists grow over all Run calls of a test, so their indexes follow the order of the calls.
  std::vector<std::string> sent_, boxes_;
};

TEST_F(OdfPdf, SendsThePdfWholeWithItsReportInfo) {
  // The length is given because the content holds a zero byte, at which a plain literal would end.
  // The 15 bytes become exactly 20 Base64 characters without padding, so a PDF cut short would
  // show in the expected text.
  dir_.Write(PdfName("C73B", ".pdf"), std::string("%PDF-1.4\n\0\xff end", 15));
  ASSERT_TRUE(Run("C73B"));
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_TRUE(boxes_.empty());
  xml::XmlDocument message;
  ASSERT_EQ(message.LoadXml(sent_[0]), 0);
  xml::XmlNode* root = message.SelectSingleNode("/OdfBody");
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->AttributeText("DocumentType", 100), "DT_PDF");
  EXPECT_STREQ(root->AttributeText("DocumentSubtype", 100), "C73B");
  EXPECT_STREQ(root->AttributeText("ResultStatus", 100), "OFFICIAL");
  EXPECT_STREQ(root->AttributeText("FeedFlag", 100), "");
  EXPECT_NE(sent_[0].find("<Competition><ExtendedInfos>"
                          "<ExtendedInfo Type=\"REPORT_TITLE\" Code=\"Result Ladies\"/>"
                          "<ExtendedInfo Type=\"VERSION\" Code=\"2.1\"/></ExtendedInfos>"
                          "<PDFData>JVBERi0xLjQKAP8gZW5k</PDFData></Competition>"),
            std::string::npos)
      << sent_[0];
}

// The disk holds ".PDF" and ".Pdf" while the report asks for ".pdf". C51A gets no ResultStatus
// attribute at all, whereas C93 is marked OFFICIAL.
TEST_F(OdfPdf, StatusOnlyForResultReportsAndAnyExtensionCase) {
  dir_.Write(PdfName("C51A", ".PDF"), "%PDF");
  dir_.Write(PdfName("C93", ".Pdf"), "%PDF");
  ASSERT_TRUE(Run("C51A"));
  ASSERT_TRUE(Run("C93"));
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(sent_[0].find("ResultStatus"), std::string::npos);
  EXPECT_NE(sent_[1].find("ResultStatus=\"OFFICIAL\""), std::string::npos);
}

TEST_F(OdfPdf, MissingEmptyOrOversizedPdfGetsABoxAndNothingIsSent) {
  EXPECT_FALSE(Run("C73B"));
  // An empty file is treated like a missing one and gets the same text.
  dir_.Write(PdfName("C73A", ".pdf"), "");
  EXPECT_FALSE(Run("C73A"));
  dir_.Write(PdfName("C73C", ".pdf"), "%PDF");
  // Stretches the four-byte file to one byte over the limit without building the content in
  // memory. The box names the actual size, 33554433 bytes, so the largest size accepted is
  // 33554432.
  std::filesystem::resize_file(dir_.Native(PdfName("C73C", ".pdf")), ODF_PDF_MAX_BYTES + 1);
  EXPECT_FALSE(Run("C73C"));
  EXPECT_TRUE(sent_.empty());
  ASSERT_EQ(boxes_.size(), 3u);
  const std::string missing =
      "Distribute Pdf: Pdf cannot be send because it was not found. Please view PDF first!";
  EXPECT_EQ(boxes_[0], missing);
  EXPECT_EQ(boxes_[1], missing);
  EXPECT_NE(boxes_[2].find(PdfName("C73C", ".pdf")), std::string::npos) << boxes_[2];
  EXPECT_NE(boxes_[2].find("33554433 bytes"), std::string::npos) << boxes_[2];
}

}  // namespace
}  // namespace skx::feeds
