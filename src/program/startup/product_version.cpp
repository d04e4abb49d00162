/*
 * Turns the version text compiled in as SKX_PRODUCT_VERSION into the shared ProductVersionText,
 * which StampCfgVersion later copies into a configuration record, so InitProductVersion has to run
 * before it.
 */
#include "program/startup/product_version.h"

#include "core/settings/settings.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"

namespace skx {

bool ReadProductVersion(std::string* text) {
#ifdef SKX_PRODUCT_VERSION
  *text = SKX_PRODUCT_VERSION;
  return !text->empty();
#else
  text->clear();
  return false;
#endif
}

std::string ShortProductVersion(const std::string& text) {
  std::string version = text;
  for (char& c : version)
    if (c == ',') c = '.';
  const size_t last = version.rfind('.');
  if (last != std::string::npos) version.resize(last);
  if (version.size() > 20) version.resize(20);
  return version;
}

int InitProductVersion() {
  std::string text;
  ProductVersionText[0] = 0;
  if (ReadProductVersion(&text)) CopyText(ProductVersionText, ShortProductVersion(text).c_str());
  return 1;
}

int StampCfgVersion(store::CfgRecord* cfg) {
  CopyText(cfg->CFG_CALVER, ProductVersionText);
  CopyText(cfg->CFG_RULSES, SEASON_TEXT);
  return 1;
}

}  // namespace skx
