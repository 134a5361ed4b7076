#pragma once
#include <QByteArray>
#include <QString>

class QXmlStreamWriter;
class TSYS_Report;
class TSYS_ReportPage;
class TSYS_ReportBand;
class TSYS_ReportObject;

// Writes a report's template in the format TSYS_ReportReader reads
// (docs/report-templates.md): what the reader takes by default is left out, so a
// template written by hand and saved again stays short. The variables written are
// those of the report, so the report must hold the template alone (no run's values).
class TSYS_ReportWriter {
public:
  explicit TSYS_ReportWriter(const TSYS_Report& report) : report(report) {}
  QByteArray ToXml() const;
  // Writes the template to a temporary file beside sFile and renames it to sFile, so
  // that a failure leaves the old file whole; the old file is kept as BackupName.
  // EKolmar with the cause.
  void Save(const QString& sFile) const;
  static QString BackupName(const QString& sFile) { return sFile + QStringLiteral(".bak"); }

private:
  void WriteVariables(QXmlStreamWriter& xml) const;
  void WritePage(QXmlStreamWriter& xml, const TSYS_ReportPage& page) const;
  void WriteBand(QXmlStreamWriter& xml, const TSYS_ReportBand& band) const;
  void WriteObject(QXmlStreamWriter& xml, const TSYS_ReportObject& object) const;
  void WriteTextAttributes(QXmlStreamWriter& xml, const TSYS_ReportObject& object) const;
  const TSYS_Report& report;
};
