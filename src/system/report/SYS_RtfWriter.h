#pragma once
#include <QByteArray>

class TSYS_PreparedReport;

// A prepared report as an RTF document in the exact page layout: one section per
// sheet with its paper, orientation and margins; the page header and footer as
// text in the section's header and footer; every other object in a frame at its
// place on the page, pictures as PNG (TSYS_DocumentPage).
class TSYS_RtfWriter {
public:
  // The document's file content; EKolmar when the report has no sheet.
  static QByteArray Document(const TSYS_PreparedReport& report);
};
