/*
 * Holds a report template as owned pages, bands and objects, together with the datasets and
 * variables a run reads. Loading clears the old content and hands the report to a reader; building
 * goes through AddPage, AddBand and AddObject, which check names first; checking and running each
 * create a new engine on the report. Lookups walk the tree of pages, so there is no index to
 * update when parts come or go. Dataset and variable names are folded to one letter case both when
 * stored and when read.
 */
#include "system/report/SYS_Report.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_ReportEngine.h"
#include "system/report/SYS_ReportReader.h"
#include "system/report/SYS_ReportWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <algorithm>

TSYS_Report::TSYS_Report() { Clear(); }

TSYS_Report::~TSYS_Report() = default;

void TSYS_Report::Clear() {
  aPages.clear();
  aDataSets.clear();
  aVariables.clear();
  sTemplateName = QStringLiteral("(bez názvu)");
  sFolder.clear();
  // The numbering of unnamed objects starts over with the empty template.
  nLastMemo = 0;
  DefaultFont = QFont();
  DefaultFont.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  DefaultFont.setPointSizeF(10);
}

void TSYS_Report::LoadFromFile(const QString& sFile) {
  // Clear also resets the name and folder, so it has to come before they are set. The name is set
  // before the read so that an ErrorText built during it names this file.
  Clear();
  const QFileInfo info(sFile);
  sTemplateName = info.fileName();
  sFolder = info.absolutePath();
  TSYS_ReportReader(*this).Read(sFile);
}

void TSYS_Report::LoadFromData(const QByteArray& aXml) {
  // Copies are needed because Clear overwrites both members.
  const QString sName = sTemplateName, sDir = sFolder;
  Clear();
  sTemplateName = sName;
  sFolder = sDir;
  QBuffer buffer;
  buffer.setData(aXml);
  buffer.open(QIODevice::ReadOnly);
  TSYS_ReportReader(*this).Read(buffer);
}

QByteArray TSYS_Report::ToXml() const { return TSYS_ReportWriter(*this).ToXml(); }

TSYS_ReportPage& TSYS_Report::AddPage(const QString& sName) {
  // Page names are compared with other pages only; bands and objects share a separate set of
  // names, see CheckNewName.
  if (FindPage(sName))
    throw EKolmar(ErrorText(QStringLiteral("strana %1").arg(sName), QStringLiteral("názov nie je jedinečný !")));
  aPages.push_back(std::make_unique<TSYS_ReportPage>(sName));
  // The vector holds pointers, so this reference stays valid when more pages are added, until the
  // page is removed or the report cleared.
  return *aPages.back();
}

void TSYS_Report::CheckNewName(const QString& sName, const QString& sWhere) const {
  if (sName.trimmed().isEmpty())
    throw EKolmar(ErrorText(sWhere, QStringLiteral("chýba názov !")));
  // Bands and objects share one set of names: an object cannot take the name of a band on another
  // page.
  if (FindBand(sName) || FindObject(sName))
    throw EKolmar(ErrorText(sWhere, QStringLiteral("názov nie je jedinečný !")));
}

TSYS_ReportBand& TSYS_Report::AddBand(TSYS_ReportPage& page, TReportBandKind nKind, const QString& sName) {
  CheckNewName(sName, QStringLiteral("pás %1").arg(sName));
  page.aBands.push_back(std::make_unique<TSYS_ReportBand>(nKind, sName));
  return *page.aBands.back();
}

TSYS_ReportObject& TSYS_Report::AddObject(TSYS_ReportBand& band, TReportObjectKind nKind, const QString& sName) {
  QString sNew = sName;
  if (sNew.isEmpty()) {
    // The counter only grows until Clear, so the name of a removed object is not handed out again.
    // Numbers already taken are skipped: with "Memo1" in the template and the counter at 0, the
    // first unnamed object becomes "Memo2".
    do
      sNew = QStringLiteral("Memo%1").arg(++nLastMemo);
    while (FindBand(sNew) || FindObject(sNew));
  }
  CheckNewName(sNew, QStringLiteral("objekt %1").arg(sNew));
  band.aObjects.push_back(std::make_unique<TSYS_ReportObject>(nKind, sNew));
  TSYS_ReportObject& object = *band.aObjects.back();
  // The font is copied here, so a later change of DefaultFont does not reach objects already made.
  object.Font = DefaultFont;
  return object;
}

namespace {
template <class T> void Erase(std::vector<std::unique_ptr<T>>& a, const T& item) {
  // Items are matched by address, not by name; an item that is not in the list leaves it
  // unchanged.
  std::erase_if(a, [&](const auto& p) { return p.get() == &item; });
}
} // namespace

void TSYS_Report::RemovePage(const TSYS_ReportPage& page) { Erase(aPages, page); }

void TSYS_Report::RemoveBand(const TSYS_ReportBand& band) {
  // After this call the caller's reference to the band is dangling. A band that belongs to no page
  // of this report is ignored.
  if (TSYS_ReportPage* pPage = PageOf(band))
    Erase(pPage->aBands, band);
}

void TSYS_Report::MoveBand(const TSYS_ReportBand& band, int nIndex) {
  TSYS_ReportPage* pPage = PageOf(band);
  if (!pPage)
    return;
  auto& a = pPage->aBands;
  // The search cannot miss, because PageOf has just found the band on this page.
  const auto it = std::find_if(a.begin(), a.end(), [&](const auto& p) { return p.get() == &band; });
  auto pBand = std::move(*it);
  a.erase(it);
  // The index counts positions after the band was taken out: moving A in A, B, C to index 2 gives
  // B, C, A, and so does index 9, clamped to the two bands left.
  a.insert(a.begin() + std::clamp(nIndex, 0, int(a.size())), std::move(pBand));
}

void TSYS_Report::RemoveObject(const TSYS_ReportObject& object) {
  if (TSYS_ReportBand* pBand = BandOf(object))
    Erase(pBand->aObjects, object);
}

TSYS_ReportPage* TSYS_Report::PageOf(const TSYS_ReportBand& band) const {
  for (const auto& p : aPages)
    for (const auto& b : p->Bands())
      if (b.get() == &band)
        return p.get();
  return nullptr;
}

TSYS_ReportBand* TSYS_Report::BandOf(const TSYS_ReportObject& object) const {
  for (const auto& p : aPages)
    for (const auto& b : p->Bands())
      for (const auto& o : b->Objects())
        if (o.get() == &object)
          return b.get();
  return nullptr;
}

TSYS_ReportPage* TSYS_Report::FindPage(const QString& sName) const {
  for (const auto& p : aPages)
    if (p->Name().compare(sName, Qt::CaseInsensitive) == 0)
      return p.get();
  return nullptr;
}

TSYS_ReportBand* TSYS_Report::FindBand(const QString& sName) const {
  for (const auto& p : aPages)
    if (TSYS_ReportBand* pBand = p->FindBand(sName))
      return pBand;
  return nullptr;
}

TSYS_ReportObject* TSYS_Report::FindObject(const QString& sName) const {
  for (const auto& p : aPages)
    for (const auto& b : p->Bands())
      if (TSYS_ReportObject* pObject = b->FindObject(sName))
        return pObject;
  return nullptr;
}

TSYS_ReportBand& TSYS_Report::Band(const QString& sName) const {
  if (TSYS_ReportBand* p = FindBand(sName))
    return *p;
  throw EKolmar(ErrorText(QStringLiteral("pás %1").arg(sName), QStringLiteral("v šablóne neexistuje !")));
}

TSYS_ReportObject& TSYS_Report::Object(const QString& sName) const {
  if (TSYS_ReportObject* p = FindObject(sName))
    return *p;
  throw EKolmar(ErrorText(QStringLiteral("objekt %1").arg(sName), QStringLiteral("v šablóne neexistuje !")));
}

void TSYS_Report::SetDataSet(const QString& sName, TSYS_DataSet* pDataSet) {
  // Linking a second dataset under the same name replaces the first pointer.
  aDataSets.insert(sName.toLower(), pDataSet);
}

// An unknown name gives null.
TSYS_DataSet* TSYS_Report::FindDataSet(const QString& sName) const { return aDataSets.value(sName.toLower()); }

QStringList TSYS_Report::DataSetNames() const {
  QStringList a = aDataSets.keys();
  // QHash keeps its keys in no fixed order, so the sort is what makes the list repeatable.
  a.sort();
  return a;
}

void TSYS_Report::SetVariable(const QString& sName, const QVariant& value) {
  aVariables.insert(sName.toUpper(), value);
}

bool TSYS_Report::HasVariable(const QString& sName) const { return aVariables.contains(sName.toUpper()); }

// An unknown name gives an invalid QVariant; HasVariable tells it from a variable that was set to
// one.
QVariant TSYS_Report::Variable(const QString& sName) const { return aVariables.value(sName.toUpper()); }

QStringList TSYS_Report::VariableNames() const {
  QStringList a = aVariables.keys();
  a.sort();
  return a;
}

void TSYS_Report::Check() { TSYS_ReportEngine(*this).Check(); }

TSYS_PreparedReport TSYS_Report::Prepare() { return TSYS_ReportEngine(*this).Run(); }

// Prepare throws before SavePdf is reached, so a template that fails to run writes nothing.
void TSYS_Report::ExportPdf(const QString& sFile) { Prepare().SavePdf(sFile); }

QString TSYS_Report::ErrorText(const QString& sWhere, const QString& sCause) const {
  // The three texts are put in by one arg call, so a "%2" inside a file name is not taken for a
  // placeholder.
  return QStringLiteral("Šablóna %1: %2 — %3").arg(sTemplateName, sWhere, sCause);
}
