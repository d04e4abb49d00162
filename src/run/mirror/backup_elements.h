// The elements of a CalcBackup text, each made in the document and appended
// with its attributes to a given parent. They read the loaded event, category, segment, team
// competition and entries of the competition block and its live score
// record; nothing is written anywhere.
//
// The competitor being skated (its PRF_STNUM equals the live record's
// CurrentStartNumber) has its elements, deductions and marks taken from the
// live record; every other competitor from its performance record.
#pragma once

#include "core/store/records.h"
#include "run/mirror/backup_message.h"

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::run {

// Which parts of a Competitor element are written.
struct BackupCompetitorParts {
  bool entryStatus = false;        // ParStatus
  bool performanceStatus = false;  // PrfStatus
  bool elements = false;           // Elements
  bool deductions = false;         // Deductions
  bool judgeData = false;          // JudgeData
  bool deductionList = false;      // the 17 Deduction of Deductions
  bool elementDeductions = false;  // the 240 ElmDeduction (synchronized skating only)
  bool judgesGoe = false;          // GOE of each Judge
  bool judgesComponents = false;   // Criteria of each Judge
  bool judgesDeductions = false;   // Deduction of each Judge
  bool panelLock = false;          // PrfLock, the panel's lock of the performance
};

void AddBackupEvent(xml::XmlDocument& document, xml::XmlNode* root);
void AddBackupCategory(xml::XmlDocument& document, xml::XmlNode* root, bool withStatus,
                       bool withName);
// Returns the Segment element.
xml::XmlNode* AddBackupSegment(xml::XmlDocument& document, xml::XmlNode* root, bool withName,
                               bool withSegmentStatus, bool withTimeStatus,
                               bool withCurrentStartNumber);
// The segment's start fields as its record holds them (what its last save
// wrote): Start (SCP_START) and the current, last and next start numbers
// StNrC, StNrL and StNrN (SCP_STNUMC, SCP_STNUML, SCP_STNUMN). Only the
// run's state carries them.
void AddBackupSegmentStart(xml::XmlNode* segment);
void AddBackupTeamEvent(xml::XmlDocument& document, xml::XmlNode* root, bool withStatus);

// With currentOnly one Competitor for the current entry and performance,
// else one per entry position 0 to CAT_NPAR - 1 (at most the block's
// entries).
void AddBackupCompetitors(xml::XmlDocument& document, xml::XmlNode* root, bool currentOnly,
                          const BackupCompetitorParts& parts);
// One Competitor per entry position from first up to (not including) end,
// cut to the positions AddBackupCompetitors writes.
void AddBackupCompetitorRange(xml::XmlDocument& document, xml::XmlNode* root, int first, int end,
                              const BackupCompetitorParts& parts);
// The entry positions AddBackupCompetitors writes: 0 up to this count.
int BackupEntryCount();
void AddBackupCompetitor(xml::XmlDocument& document, xml::XmlNode* parent,
                         const store::ParRecord& entry, const store::PrfRecord& performance,
                         const BackupCompetitorParts& parts);

void AddBackupElements(xml::XmlDocument& document, xml::XmlNode* parent,
                       const store::PrfRecord& performance);
// Deductions is written even when both lists are off; the element
// deductions only for a synchronized-skating category (CAT_TYPE 'T').
void AddBackupDeductions(xml::XmlDocument& document, xml::XmlNode* parent,
                         const store::PrfRecord& performance, bool deductionList,
                         bool elementDeductions);
void AddBackupJudgeData(xml::XmlDocument& document, xml::XmlNode* parent,
                        const store::PrfRecord& performance, bool goe, bool components,
                        bool deductions);

}  // namespace skx::run
