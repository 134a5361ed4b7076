/*
 * Builds the shared panel of the document print dialogs and runs their reports. A descendant adds
 * its controls in its constructor, FInit then preselects the records, and the descendant's run
 * hands Tlac a template name with functions that open the datasets. The SQL helpers return text
 * fragments to splice into statements. A statement holding the rates of Triedy needs Sadzby called
 * before it is opened.
 */
#include "reports/documents/REP_DokladForm.h"

#include "accounting/posting/UCT_DennikDokladov.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

const QStringList TREP_DokladForm::aJazyky = {
    QStringLiteral("SK - Slovenský"), QStringLiteral("EN - Anglický"), QStringLiteral("MA - Maďarský"),
    QStringLiteral("CZ - Český"),     QStringLiteral("NE - Nemecký"),  QStringLiteral("FR - Francúzky")};

TREP_DokladForm::TREP_DokladForm(const QString& sNazov, bool bVolba) {
  setWindowTitle(sNazov);
  pKlient = new QVBoxLayout(PanelClient);
  // Without the choice both buttons stay null, which FInit and Vyber test for; the one-argument
  // Vyber then picks the current record.
  if (!bVolba)
    return;
  pKlient->addWidget(new QLabel(QStringLiteral("Tlačiť:"), PanelClient));
  rbtAkt = new QRadioButton(QStringLiteral("aktuálny záznam"), PanelClient);
  rbtAkt->setObjectName(QStringLiteral("rbtAkt"));
  rbtAll = new QRadioButton(QStringLiteral("všetky označené záznamy"), PanelClient);
  rbtAll->setObjectName(QStringLiteral("rbtAll"));
  rbtAkt->setChecked(true);
  pKlient->addWidget(rbtAkt);
  pKlient->addWidget(rbtAll);
}

bool TREP_DokladForm::FInit(int npTrieda, int npZlozka) {
  const bool bOk = TREP_ParamForm::FInit(npTrieda, npZlozka);
  // Both buttons share one parent, so Qt unchecks the other when one is checked. Two marked
  // records give rbtAll, one or none rbtAkt.
  if (bOk && rbtAkt)
    (nPocetSub > 1 ? rbtAll : rbtAkt)->setChecked(true);
  if (cmbJazyk)
    cmbJazyk->setCurrentIndex(0);
  return bOk;
}

QCheckBox* TREP_DokladForm::Volba(const char* sMeno, const QString& sText, bool bZaskrtnute) {
  auto* p = new QCheckBox(sText, PanelClient);
  p->setObjectName(QLatin1String(sMeno));
  p->setChecked(bZaskrtnute);
  pKlient->addWidget(p);
  return p;
}

void TREP_DokladForm::PridajJazyk() {
  pKlient->addWidget(new QLabel(QStringLiteral("Jazyk:"), PanelClient));
  cmbJazyk = new QComboBox(PanelClient);
  cmbJazyk->setObjectName(QStringLiteral("cmbJazyk"));
  cmbJazyk->addItems(aJazyky);
  cmbJazyk->setCurrentIndex(0);
  pKlient->addWidget(cmbJazyk);
}

QString TREP_DokladForm::Vyber(const QString& sStlpec) const { return Vyber(sStlpec, rbtAll && rbtAll->isChecked()); }

QString TREP_DokladForm::Vyber(const QString& sStlpec, bool bVsetky) const {
  // Record numbers only, never text: the list is safe to write into the statement.
  return bVsetky ? sStlpec + QStringLiteral(" IN ") + IntArrayToSQLList(aSubjekty)
                 : sStlpec + QStringLiteral(" = ") + QString::number(nSubjektAkt);
}

bool TREP_DokladForm::Tlac(const QString& sSablona, const TData& aData, const std::function<void(TSYS_Report&)>& fPremenne) {
  // The report gets raw pointers, so the datasets are owned here, outside the callback, and live
  // until PrintReport has returned.
  std::vector<std::unique_ptr<TSYS_DataSet>> aOtvorene;
  const TSYS_WaitCursor kurzor;
  return PrintReport([&] {
    // Opening inside the callback puts a failing statement under PrintReport's handling. The order
    // matters: aOtvorene[i] is paired below with the name in aData[i].
    for (const auto& d : aData)
      aOtvorene.push_back(d.second());
    TSYS_Report& report = SYS_ReportForm->frxReport;
    SYS_ReportForm->LoadReport(sSablona);
    for (size_t i = 0; i < aData.size(); ++i)
      report.SetDataSet(aData[i].first, aOtvorene[i].get());
    SpolocnePremenne(report);
    fPremenne(report);
  });
}

std::unique_ptr<TSYS_DataSet> TREP_DokladForm::Dotaz(const QString& sSql, const std::function<void(TSYS_DataSet&)>& fParametre) {
  auto q = CreateQuery();
  q->SQL = QStringList{sSql};
  if (fParametre)
    fParametre(*q);
  q->Open();
  return q;
}

std::unique_ptr<TSYS_DataSet> TREP_DokladForm::Firma() {
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT * FROM ksz.firma WHERE rok = :rok")};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  return q;
}

int TREP_DokladForm::JeObrazok(const QString& sStlpec) {
  // sStlpec is one of the program's own column names, never typed text.
  return SYS_ConnectionForm->SQLConnect
                     .Value(QStringLiteral("SELECT count(*) FROM ksz.firma WHERE rok = :rok AND %1 IS NOT NULL").arg(sStlpec),
                            {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}})
                     .toInt() > 0
             ? 1
             : 0;
}

// Only a null sKoniec asks for the pairing mark; an empty but non-null one leaves the name ending
// in the underscore. Prefix faktura_, partner A/12 and mark 7 give faktura_A_12_7.
QString TREP_DokladForm::ExportPartnera(const QString& sPredpona, int nTrieda, const QString& sKoniec) {
  if (nSubjektAkt <= 0)
    return TREP_ParamForm::FGetExportFileName();
  const QString sPartner = GetReferSubjektu(int(GetTriedaVarI(nTrieda, nSubjektAkt, QStringLiteral("partner")))).trimmed();
  const QString sDruha =
      sKoniec.isNull() ? GetTriedaVarS(nTrieda, nSubjektAkt, QStringLiteral("parznak")).trimmed() : sKoniec;
  QString s = sPredpona + sPartner + u'_' + sDruha;
  // The codes are typed by users: no folder may come of them.
  for (QChar& c : s)
    if (c == u'/' || c == u'\\')
      c = u'_';
  return s;
}

// The result is a correlated scalar subquery. Both ends of the validity count, a null end means
// still valid, and where periods overlap the latest start wins. With one row ending on day 10 and
// another open from day 11, day 10 takes the first and day 11 the second.
QString TREP_DokladForm::SadzbaKodu(const QString& sKod, const QString& sDatum) {
  return QStringLiteral("(SELECT kp.sadzba FROM ksz.kody_dph_polozka kp WHERE kp.cislo_subjektu = %1 AND "
                        "kp.platnost_od <= %2 AND (kp.platnost_do IS NULL OR kp.platnost_do >= %2) "
                        "ORDER BY kp.platnost_od DESC LIMIT 1)")
      .arg(sKod, sDatum);
}

QList<TREP_DokladForm::TTrieda> TREP_DokladForm::Triedy(const QString& sDic) {
  // With an identification the bound rate becomes the last argument of the SQL function, so :r1 to
  // :r3 occur in the statement either way. Class s with h.dic gives ksz.f_get_dic_sadzba('3',
  // h.dic, CAST(:r3 AS numeric)).
  const auto dic = [&sDic](const char* sDruh, const char* sParam) {
    const QString sDefault = QStringLiteral("CAST(:%1 AS numeric)").arg(QLatin1String(sParam));
    return sDic.isEmpty() ? sDefault
                          : QStringLiteral("ksz.f_get_dic_sadzba('%1', %2, %3)").arg(QLatin1String(sDruh), sDic, sDefault);
  };
  return {{"s", dic("3", "r3")},
          {"n", dic("1", "r1")},
          {"nn", QStringLiteral("CAST(:r4 AS numeric)")},
          {"v", dic("2", "r2")},
          {"0", QStringLiteral("0")}};
}

void TREP_DokladForm::Sadzby(TSYS_DataSet& q, const QDate& dDatum) {
  for (const char* sDruh : {"1", "2", "3", "4"})
    q.SetParam(QStringLiteral("r") + QLatin1String(sDruh), TSYS_Global::GetSadzbaDPH(QLatin1String(sDruh), dDatum));
}

// FILTER limits each sum to the class's records, and coalesce turns a sum over none into 0. If
// class v is at 23, a record at 23 with zaklad 100 and dph 23 adds 100 to zaklad_v and 23 to
// dph_v.
QString TREP_DokladForm::SuhrnDPH(const QList<TTrieda>& aTriedy, const QString& sSadzba) {
  QStringList a;
  for (const TTrieda& t : aTriedy)
    for (const char* sStlpec : {"zaklad", "dph", "zaklad_cm", "dph_cm"})
      a << QStringLiteral("coalesce(sum(d.%1) FILTER (WHERE %2 = %3), 0) AS %1_%4")
               .arg(QLatin1String(sStlpec), sSadzba, t.sSadzba, QLatin1String(t.sKoniec));
  return a.join(QStringLiteral(", "));
}

// ---- the journal lines of the printed documents

std::unique_ptr<TSYS_DataSet> TREP_DokladForm::DennikDokladov(bool bPoRiadkoch) const {
  // The first Vyber is the journal's SELECT text, the second this form's record condition. The
  // closing j.cislo_subjektu fixes the order of lines that tie on the other keys.
  return Dotaz(TUCT_DennikDokladov::Vyber() + QStringLiteral(" WHERE ") + Vyber(QStringLiteral("j.prv_doklad")) +
               QStringLiteral(" ORDER BY j.prv_doklad, j.mesiac") +
               (bPoRiadkoch ? QStringLiteral(", j.prv_riadok") : QString()) + QStringLiteral(", j.cislo_subjektu"));
}
