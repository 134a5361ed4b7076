#pragma once
#include "system/report/SYS_ReportPage.h"

#include <QHash>
#include <QVariant>

class TSYS_DataSet;
class TSYS_PreparedReport;

// A report: the template (pages, bands, objects) and what a run needs besides it
// (datasets by name, typed variables). Load a template or build
// one in code, link datasets and set variables, then Prepare the sheets and write them.
// Every failure is an EKolmar whose Slovak text names the template and the object.
class TSYS_Report {
public:
  TSYS_Report();
  ~TSYS_Report();
  TSYS_Report(const TSYS_Report&) = delete;
  TSYS_Report& operator=(const TSYS_Report&) = delete;

  // Drops the template, the datasets and the variables.
  void Clear();
  // Reads a template file (a fresh Clear first); relative picture files are taken
  // from the template's folder.
  void LoadFromFile(const QString& sFile);
  // Reads a template held in memory (a fresh Clear first); the template's name and
  // folder stay, so messages and relative pictures are those of its file.
  void LoadFromData(const QByteArray& aXml);
  // The template as its file holds it (TSYS_ReportWriter).
  QByteArray ToXml() const;
  // The template's file name, as messages name it.
  const QString& TemplateName() const { return sTemplateName; }
  void SetTemplateName(const QString& s) { sTemplateName = s; }
  const QString& Folder() const { return sFolder; }
  void SetFolder(const QString& s) { sFolder = s; }

  QFont DefaultFont; // of objects the template gives no font

  // Building: names are unique in the report, letter case ignored. An object made
  // without a name gets a new one ("Memo1", "Memo2" …).
  TSYS_ReportPage& AddPage(const QString& sName);
  TSYS_ReportBand& AddBand(TSYS_ReportPage& page, TReportBandKind nKind, const QString& sName);
  TSYS_ReportObject& AddObject(TSYS_ReportBand& band, TReportObjectKind nKind, const QString& sName = QString());

  // Editing the template: the parts removed are destroyed; a band moves among the
  // bands of its page, to nIndex.
  void RemovePage(const TSYS_ReportPage& page);
  void RemoveBand(const TSYS_ReportBand& band);
  void MoveBand(const TSYS_ReportBand& band, int nIndex);
  void RemoveObject(const TSYS_ReportObject& object);
  TSYS_ReportPage* PageOf(const TSYS_ReportBand& band) const;
  TSYS_ReportBand* BandOf(const TSYS_ReportObject& object) const;

  const std::vector<std::unique_ptr<TSYS_ReportPage>>& Pages() const { return aPages; }
  TSYS_ReportPage* FindPage(const QString& sName) const;
  TSYS_ReportBand* FindBand(const QString& sName) const;
  TSYS_ReportObject* FindObject(const QString& sName) const;
  // The same, raising EKolmar when the template has no such band or object.
  TSYS_ReportBand& Band(const QString& sName) const;
  TSYS_ReportObject& Object(const QString& sName) const;

  // Datasets by the name expressions and bands use ("Master Data"); the report does
  // not own them. Letter case is ignored.
  void SetDataSet(const QString& sName, TSYS_DataSet* pDataSet);
  TSYS_DataSet* FindDataSet(const QString& sName) const;
  // The names of the datasets linked, in lower case, sorted.
  QStringList DataSetNames() const;

  // Typed values (QString, integer, Currency, QDate); a text is shown as it is and
  // never read as an expression. Letter case of names is ignored.
  void SetVariable(const QString& sName, const QVariant& value);
  bool HasVariable(const QString& sName) const;
  QVariant Variable(const QString& sName) const;
  // The names of the variables, in upper case, sorted.
  QStringList VariableNames() const;

  // Compiles the template without running it: every expression parsed, every picture
  // loaded, the bands in an order a run accepts. EKolmar naming the object otherwise.
  void Check();

  TSYS_PreparedReport Prepare();
  // Prepares and writes the PDF; on failure no file is left under that name.
  void ExportPdf(const QString& sFile);

  // "Šablóna <template>: <where> — <cause>" (the cause ends with " !").
  QString ErrorText(const QString& sWhere, const QString& sCause) const;

private:
  void CheckNewName(const QString& sName, const QString& sWhere) const;
  QString sTemplateName;
  QString sFolder;
  std::vector<std::unique_ptr<TSYS_ReportPage>> aPages;
  QHash<QString, TSYS_DataSet*> aDataSets; // by lower-case name
  QHash<QString, QVariant> aVariables;     // by upper-case name
  int nLastMemo = 0;
};
