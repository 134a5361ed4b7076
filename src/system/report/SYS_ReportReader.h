#pragma once
#include <QString>

class QIODevice;
class QXmlStreamReader;
class TSYS_Report;
class TSYS_ReportPage;
class TSYS_ReportBand;
class TSYS_ReportObject;

// Reads a template file (the format is described in docs/report-templates.md) into
// a report. Anything the format does not know (an element, an attribute, a value) is
// a failure naming the template, the object and the line, so that a typing error in a
// hand-written template never passes unnoticed.
class TSYS_ReportReader {
public:
  explicit TSYS_ReportReader(TSYS_Report& report) : report(report) {}
  void Read(const QString& sFile);
  // The same from an open device (a template held in memory).
  void Read(QIODevice& device);

private:
  class TAttributes;
  void ReadReport(QXmlStreamReader& xml);
  void ReadVariable(QXmlStreamReader& xml);
  void ReadPage(QXmlStreamReader& xml);
  void ReadBand(QXmlStreamReader& xml, TSYS_ReportPage& page);
  void ReadObject(QXmlStreamReader& xml, TSYS_ReportBand& band);
  void ReadTextAttributes(TAttributes& a, TSYS_ReportObject& object);
  [[noreturn]] void Unknown(const QXmlStreamReader& xml) const;
  TSYS_Report& report;
};
