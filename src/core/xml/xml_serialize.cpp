/*
 * Writes a libxml2 tree as text in one of two forms, Windows-1252 on one line or indented UTF-8.
 * Writer walks the tree recursively through Node and Element and appends to one string. Text
 * passes through Put, which decodes code points, lets PutEscaped replace the special ones and
 * writes the rest in the form's encoding. The wish to indent is passed down as a flag and is lost
 * for good below mixed content.
 */
#include "core/xml/xml_serialize.h"

#include <libxml/tree.h>

#include <cstdio>

#include "platform/os/cp1252.h"

namespace skx::xml {
namespace {

// Decodes one UTF-8 sequence; libxml2 hands out well-formed UTF-8 only, but
// a stray byte is passed on as one character rather than trusted further.
size_t NextCodePoint(const unsigned char* s, char32_t& cp) {
  const unsigned char b = s[0];
  size_t len = 1;
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  // The lead byte gives the length and the top bits. For E2 82 AC the length is 3 and cp starts as
  // 2; the loop below makes it 0x82 and then 0x20AC.
  if ((b & 0xE0) == 0xC0) {
    len = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4;
    cp = b & 0x07;
  } else {
    cp = b;
    return 1;
  }
  for (size_t k = 1; k < len; ++k) {
    // The closing zero is no continuation byte either, so a sequence cut short by the end of the
    // text is not read past that end.
    if ((s[k] & 0xC0) != 0x80) {
      cp = b;
      return 1;
    }
    cp = (cp << 6) | (s[k] & 0x3F);
  }
  return len;
}

// Decides which characters PutEscaped replaces. kNone and kName replace none, and in message form
// they also rule out character references.
enum class Escape { kNone, kText, kAttribute, kName };

class Writer {
 public:
  explicit Writer(XmlForm form) : form_(form) {}

  // Moves the text out of the writer, so it is called once, after Document.
  std::string Take() { return std::move(out_); }

  void Document(xmlDocPtr doc) {
    if (form_ == XmlForm::kFile) out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (xmlNodePtr n = doc->children; n != nullptr; n = n->next) {
      Node(n, 0, form_ == XmlForm::kFile);
      if (form_ == XmlForm::kFile) out_ += '\n';
    }
  }

 private:
  void Raw(const char* s) { out_ += s; }

  // Writes UTF-8 from libxml2 in the form's encoding with the given escaping.
  void Put(const xmlChar* text, Escape escape) {
    if (text == nullptr) return;
    if (form_ != XmlForm::kFile && escape != Escape::kText && escape != Escape::kAttribute) {
      // Names, comments and the like cannot hold a character reference:
      // they take the nearest letters, as every text that becomes 8-bit.
      out_ += os::Utf8ToCp1252(reinterpret_cast<const char*>(text));
      return;
    }
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s != 0) {
      char32_t cp = 0;
      const size_t len = NextCodePoint(s, cp);
      // True means the character has already been written as a reference; otherwise it goes out
      // unchanged or through PutCp1252.
      if (!PutEscaped(cp, escape)) {
        if (form_ == XmlForm::kFile) {
          out_.append(reinterpret_cast<const char*>(s), len);
        } else {
          PutCp1252(cp);
        }
      }
      s += len;
    }
  }

  bool PutEscaped(char32_t cp, Escape escape) {
    if (escape == Escape::kText || escape == Escape::kAttribute) {
      switch (cp) {
        case '&':
          Raw("&amp;");
          return true;
        case '<':
          Raw("&lt;");
          return true;
        // With this escaped, a text cannot contain the sequence "]]>", which XML forbids there.
        case '>':
          Raw("&gt;");
          return true;
        // A parser turns a raw carriage return into a line feed; the reference keeps it.
        case '\r':
          Raw("&#13;");
          return true;
        default:
          break;
      }
    }
    if (escape == Escape::kAttribute) {
      switch (cp) {
        case '"':
          Raw("&quot;");
          return true;
        // A parser turns raw tabs and line feeds in attribute values into blanks, so they need
        // references here; in texts they survive as they are.
        case '\t':
          Raw("&#9;");
          return true;
        case '\n':
          Raw("&#10;");
          return true;
        default:
          break;
      }
    }
    return false;
  }

  // A character of a text or attribute: its byte, or a character reference
  // that keeps it exactly.
  void PutCp1252(char32_t cp) {
    // U+20AC has the byte 0x80 and is written as that. U+0416 has none and becomes "&#1046;".
    const int byte = os::CodePointToCp1252(cp);
    if (byte >= 0) {
      out_ += static_cast<char>(byte);
    } else {
      // Even the largest 32-bit number gives 13 characters, so 16 bytes hold the reference and its
      // closing zero.
      char ref[16];
      std::snprintf(ref, sizeof ref, "&#%u;", static_cast<unsigned>(cp));
      out_ += ref;
    }
  }

  void QualifiedName(xmlNsPtr ns, const xmlChar* name) {
    // An element in a default namespace has a namespace without a prefix and is written by its
    // bare name.
    if (ns != nullptr && ns->prefix != nullptr) {
      Put(ns->prefix, Escape::kName);
      out_ += ':';
    }
    Put(name, Escape::kName);
  }

  void Indent(int depth) {
    out_ += '\n';
    out_.append(static_cast<size_t>(depth) * 2, ' ');
  }

  // A single text, CDATA section or entity reference makes the content mixed. Line breaks added
  // there would become part of the text.
  static bool ElementOnly(xmlNodePtr element) {
    for (xmlNodePtr c = element->children; c != nullptr; c = c->next) {
      if (c->type != XML_ELEMENT_NODE && c->type != XML_COMMENT_NODE && c->type != XML_PI_NODE) {
        return false;
      }
    }
    return true;
  }

  void Attribute(xmlAttrPtr attr) {
    out_ += ' ';
    QualifiedName(attr->ns, attr->name);
    out_ += "=\"";
    // libxml2 keeps an attribute value as a list of texts and entity references; the references
    // are written back by name instead of being expanded.
    for (xmlNodePtr c = attr->children; c != nullptr; c = c->next) {
      if (c->type == XML_ENTITY_REF_NODE) {
        out_ += '&';
        Put(c->name, Escape::kName);
        out_ += ';';
      } else {
        Put(c->content, Escape::kAttribute);
      }
    }
    out_ += '"';
  }

  void Element(xmlNodePtr element, int depth, bool pretty) {
    out_ += '<';
    QualifiedName(element->ns, element->name);
    // libxml2 stores namespace declarations apart from the attributes, so they need their own loop
    // and come out before the attributes.
    for (xmlNsPtr ns = element->nsDef; ns != nullptr; ns = ns->next) {
      out_ += " xmlns";
      if (ns->prefix != nullptr) {
        out_ += ':';
        Put(ns->prefix, Escape::kName);
      }
      out_ += "=\"";
      Put(ns->href, Escape::kAttribute);
      out_ += '"';
    }
    for (xmlAttrPtr a = element->properties; a != nullptr; a = a->next) Attribute(a);
    if (element->children == nullptr) {
      out_ += "/>";
      return;
    }
    out_ += '>';
    // Once inside mixed content everything below stays as it is.
    const bool indent = pretty && ElementOnly(element);
    // If a holds only b, and b holds the text x, then b goes on its own line two blanks deeper
    // than a, while x stays directly between b's tags because b is not element-only.
    for (xmlNodePtr c = element->children; c != nullptr; c = c->next) {
      if (indent) Indent(depth + 1);
      Node(c, depth + 1, indent);
    }
    // Puts the closing tag on its own line at the element's own depth, below its children.
    if (indent) Indent(depth);
    out_ += "</";
    QualifiedName(element->ns, element->name);
    out_ += '>';
  }

  void Dtd(xmlNodePtr dtd) {
    xmlBufferPtr buffer = xmlBufferCreate();
    if (buffer == nullptr) return;
    // libxml2 writes the DOCTYPE itself, with level and format 0 so that it adds no indentation.
    // The result is UTF-8 and is converted for the message form.
    xmlNodeDump(buffer, dtd->doc, dtd, 0, 0);
    const std::string utf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                           static_cast<size_t>(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    out_ += form_ == XmlForm::kFile ? utf8 : os::Utf8ToCp1252(utf8);
  }

  void Node(xmlNodePtr node, int depth, bool pretty) {
    switch (node->type) {
      case XML_ELEMENT_NODE:
        Element(node, depth, pretty);
        break;
      case XML_TEXT_NODE:
        Put(node->content, Escape::kText);
        break;
      case XML_CDATA_SECTION_NODE:
        Raw("<![CDATA[");
        // References are not recognized inside CDATA, so escaping here would change the content.
        Put(node->content, Escape::kNone);
        Raw("]]>");
        break;
      case XML_ENTITY_REF_NODE:
        out_ += '&';
        Put(node->name, Escape::kName);
        out_ += ';';
        break;
      case XML_COMMENT_NODE:
        Raw("<!--");
        Put(node->content, Escape::kNone);
        Raw("-->");
        break;
      case XML_PI_NODE:
        Raw("<?");
        Put(node->name, Escape::kName);
        // An instruction without data gets no blank after its target.
        if (node->content != nullptr && node->content[0] != 0) {
          out_ += ' ';
          Put(node->content, Escape::kNone);
        }
        Raw("?>");
        break;
      case XML_DTD_NODE:
        Dtd(node);
        break;
      default:
        break;  // nothing else belongs in a document's content
    }
  }

  XmlForm form_;
  std::string out_;
};

}  // namespace

std::string SerializeXmlDocument(_xmlDoc* doc, XmlForm form) {
  if (doc == nullptr) return {};
  Writer writer(form);
  writer.Document(doc);
  return writer.Take();
}

}  // namespace skx::xml
