#include "system/ui/forms/SYS_SubjektTabs.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/forms/SYS_VyberZloziekForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QTabBar>
#include <algorithm>

namespace {

// The relation behind a related tab: the referring column (schema.table.column),
// its level ("S" header, "P" line), and the referring class with its overview and
// header table.
struct TVztahZalozky {
  QString sAtribut, sTyp, sPrehlad, sHlavicka;
  int nTrieda = 0;
};

TVztahZalozky NacitajVztah(const QString& sNazov, int nZlozka) {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT COALESCE(v.atribut_real, v.atribut), v.typ, t.trieda_prehlad, t.tabulka_hlavicka, "
                     "t.cislo_triedy FROM ksz.vztahy v "
                     "JOIN ksz.vztahy_zlozky vz ON vz.cislo_vztahu = v.cislo_vztahu "
                     "JOIN ksz.triedy t ON t.cislo_triedy = v.trieda "
                     "WHERE v.nazov_right = :nazov AND vz.cislo_zlozky = :zlozka ORDER BY v.cislo_vztahu LIMIT 1"),
      {{QStringLiteral("nazov"), sNazov}, {QStringLiteral("zlozka"), nZlozka}});
  TVztahZalozky v;
  if (r.RowCount() > 0)
    v = {r.AsString(0, 0).trimmed(), r.AsString(0, 1).trimmed(), r.AsString(0, 2).trimmed(),
         r.AsString(0, 3).trimmed(), r.Value(0, 4).toInt()};
  return v;
}

// The condition on the referring column, the shown record bound as :zalozka_cs.
// Catalogue names are checked before they go into the statement.
QString PodmienkaVztahu(const TVztahZalozky& v) {
  const int nBodka = v.sAtribut.lastIndexOf(QLatin1Char('.'));
  const QString sTabulka = CheckedIdentifier(v.sAtribut.left(std::max(nBodka, 0)));
  const QString sStlpec = sTabulka + QLatin1Char('.') + CheckedIdentifier(v.sAtribut.mid(nBodka + 1));
  if (v.sTyp == QLatin1String("S"))
    return QStringLiteral(" AND (") + sStlpec + QStringLiteral(" = :zalozka_cs ) ");
  if (v.sTyp == QLatin1String("P"))
    return QStringLiteral(" AND (exists (select * from ") + sTabulka + QStringLiteral(" where ") +
           CheckedIdentifier(v.sHlavicka) + QStringLiteral(".cislo_subjektu = ") + sTabulka +
           QStringLiteral(".cislo_subjektu and ") + sStlpec + QStringLiteral(" = :zalozka_cs )) ");
  return QString();
}

// Only records whose folder belongs to the referring class: the folder joined in
// before the design's first WHERE or ORDER line after the first line (a WHERE of
// the SELECT line's expressions, as the list rules say, counts as none).
QString VlozFilterTriedy(QStringList& aSql) {
  if (aSql.isEmpty())
    return QString();
  const auto it = std::find_if(aSql.begin() + 1, aSql.end(), [](const QString& s) {
    return s.contains(QLatin1String("WHERE")) || s.contains(QLatin1String("ORDER"));
  });
  if (it == aSql.end())
    return QString();
  aSql.insert(it, QStringLiteral("LEFT OUTER JOIN ksz.zlozky zlfilt ON zlfilt.cislo_zlozky = subjekty.zlozka "));
  return QStringLiteral(" AND (zlfilt.trieda = :zalozka_trieda) ");
}

} // namespace

void TSYS_SubjektTabs::Build() {
  F.MainTabSet->setCurrentIndex(0);
  FreeList();
  while (F.MainTabSet->count() > 1)
    F.MainTabSet->removeTab(1);
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT v.nazov_right FROM ksz.zalozky z JOIN ksz.vztahy v ON v.cislo_vztahu = z.zdroj_vztah "
                       "WHERE z.cislo_zlozky = :zlozka ORDER BY z.zdroj_vztah"),
        {{QStringLiteral("zlozka"), F.nCislo_zlozky}});
    for (int i = 0; i < r.RowCount(); ++i)
      F.MainTabSet->addTab(r.AsString(i, 0));
  } catch (...) {
    // Without the tabs the form shows only itself.
  }
}

void TSYS_SubjektTabs::Open(int nIndex) {
  FreeList();
  if (nIndex < 1)
    return;
  try {
    const TVztahZalozky v = NacitajVztah(F.MainTabSet->tabText(nIndex), F.nCislo_zlozky);
    std::unique_ptr<TSYS_PrehladGridForm> p = TSYS_PrehladRegistry::Instance().Create(v.sPrehlad);
    if (!p)
      throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
    QString sPodmienka = PodmienkaVztahu(v);
    p->nZlozkaG = 0;
    p->nTriedaG = v.nTrieda;
    p->bVizualny = true;
    sPodmienka += VlozFilterTriedy(p->Hlavicka.SQL);
    p->Hlavicka.SetParam(QStringLiteral("zalozka_cs"), F.nCislo_subjektu);
    p->Hlavicka.SetParam(QStringLiteral("zalozka_trieda"), v.nTrieda);
    // A list that does not open has said why.
    if (!p->FRetrieve(sPodmienka, false))
      return;
    F.frmGrid = std::move(p);
    F.actRecordInfo->setEnabled(false);
    F.ShowRelatedList(F.frmGrid->DevGrid);
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní záznamov !"), ExceptionText(std::current_exception())));
  }
}

void TSYS_SubjektTabs::FreeList() {
  if (!F.frmGrid)
    return;
  F.ShowRelatedList(nullptr);
  F.frmGrid->DevGrid->setParent(F.frmGrid.get());
  F.frmGrid.reset();
  F.actRecordInfo->setEnabled(true);
}

void TSYS_SubjektTabs::Reload() {
  if (F.MainTabSet->currentIndex() > 0)
    Open(F.MainTabSet->currentIndex());
}

void TSYS_SubjektTabs::Choose() {
  try {
    TSYS_VyberZloziekForm form(&F);
    if (form.InitList(F.nCislo_zlozky))
      form.exec();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní záložiek !"), ExceptionText(std::current_exception())));
  }
  Build();
}
