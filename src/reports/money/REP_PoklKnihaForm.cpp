/*
 * Prints the cash book of one desk for a period. The base form proposes the desk and the dates,
 * AfterCiselnik shows the desk's place, and FRun hands Data to the report as a callback. Data
 * first asks for the period's documents and, when there are none, runs a second query that yields
 * a single row with the balance alone. Both queries take their balance columns from PocStav and
 * return the same column names, so the report and PociatocnyStav need not know which one ran.
 */
#include "reports/money/REP_PoklKnihaForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// The balance of desk sPokladna ("tm" or "cm") before date sDatum: the desk's own
// and every earlier-dated document of the desk, receipts in, the rest out.
QString PocStav(const char* sMena, const QString& sPokladna, const QString& sDatum) {
  // The desk and the date are pieces of SQL, not values: a column such as h.datum or a parameter
  // such as :datum_od. The query around it must join the desk as k. A desk starting with 100.00
  // and having an earlier receipt of 50.00 and an earlier payment of 30.00 gives 120.00. A
  // document dated exactly on the given date is left out, so documents of one day share the same
  // balance.
  const QString s = QLatin1String(sMena);
  const QString sCM = s == QLatin1String("cm") ? QStringLiteral("_cm") : QString();
  return QStringLiteral("coalesce(k.poc_stav_%1, 0) + coalesce((SELECT sum(CASE WHEN e.typ = 'P' THEN "
                        "coalesce(e.suma_dokl%2, 0) ELSE -coalesce(e.suma_dokl%2, 0) END) FROM "
                        "ksz.pokladnicne_doklady_hlavicka e WHERE e.pokladna = %3 AND e.datum < %4), 0) AS poc_stav_%1")
      .arg(s, sCM, sPokladna, sDatum);
}

// Filled by position in the order of TUcet, and held by reference in the base form, so it must
// live as long as the dialogs do.
const TREP_PenaznyUcetForm::TUcet pokladna{"ksz.pokladne",
                                           "zlozka_pk",
                                           "POKL",
                                           50,
                                           TREP_PoklKnihaForm::nVztahPokladne,
                                           "Chyba pri načítaní parametrov pokladne !",
                                           "Číslo pokladne je povinný údaj !"};

} // namespace

TREP_PoklKnihaForm::TREP_PoklKnihaForm() : TREP_PenaznyUcetForm(pokladna) {
  setObjectName(QStringLiteral("REP_PoklKnihaForm"));
  setWindowTitle(QStringLiteral("Pokladničná kniha"));

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pPokladna = new QWidget(PanelClient);
  TSYS_FormLayout(pPokladna, tblParam)
      .Row("Pokladňa:", Lookup(QStringLiteral("POKL_REFER")).Do(DBPokl_refer),
           Lookup(QStringLiteral("POKL_NAZOV")).Do(DBPokl_nazov));
  pKlient->addWidget(pPokladna);
  auto* pMriezka = new QGridLayout;
  pKlient->addLayout(pMriezka);
  lblPokladna = new QLabel(PanelClient);
  lblPokladna->setObjectName(QStringLiteral("lblPokladna"));
  lblPokladna->setStyleSheet(QStringLiteral("font-weight: bold;"));
  pMriezka->addWidget(new QLabel(QStringLiteral("Miesto pokladne:"), PanelClient), 0, 0);
  pMriezka->addWidget(lblPokladna, 0, 1, 1, 3);
  edtOd = CreateDateEdit(PanelClient, "edtOd");
  edtDo = CreateDateEdit(PanelClient, "edtDo");
  pMriezka->addWidget(new QLabel(QStringLiteral("Obdobie od:"), PanelClient), 1, 0);
  pMriezka->addWidget(edtOd, 1, 1);
  pMriezka->addWidget(new QLabel(QStringLiteral("do"), PanelClient), 1, 2);
  pMriezka->addWidget(edtDo, 1, 3);
  chkBez = new QCheckBox(QStringLiteral("tlačiť bez sumarizácie za deň"), PanelClient);
  chkBez->setObjectName(QStringLiteral("chkBez"));
  pMriezka->addWidget(chkBez, 2, 1, 1, 3);
  pKlient->addStretch();
  // The base form works through these three pointers from FInit on, so they are set as soon as the
  // edits exist; the dates stay without a proposal until then.
  pUcetRefer = DBPokl_refer;
  pObdobieOd = edtOd;
  pObdobieDo = edtDo;
}

void TREP_PoklKnihaForm::AfterCiselnik(const QString& sField, int nCS) {
  // The base handles the change first; other lookups than the desk's leave the label alone.
  TREP_PenaznyUcetForm::AfterCiselnik(sField, nCS);
  if (!JeUcet(sField))
    return;
  // A failed read leaves the label as it was.
  try {
    lblPokladna->setText(SYS_ConnectionForm->SQLConnect
                             .Value(QStringLiteral("SELECT coalesce(miesto, '') FROM ksz.pokladne WHERE cislo_subjektu = :p"),
                                    {{QStringLiteral("p"), nCS}})
                             .toString());
  } catch (...) {
  }
}

std::unique_ptr<TSYS_DataSet> TREP_PoklKnihaForm::Data() {
  // Opens one of the two queries below. bOd tells that the text holds just :pokladna and
  // :datum_od, so the year and the end date are bound for the first query and skipped for the
  // second, where those names do not occur.
  const auto otvor = [this](const QString& sSql, bool bOd) {
    auto q = CreateQuery();
    q->SQL = QStringList{sSql};
    q->SetParam(QStringLiteral("pokladna"), tblParam.FieldByName(QStringLiteral("POKL")).AsInteger());
    q->SetParam(QStringLiteral("datum_od"), edtOd->date());
    if (!bOd) {
      q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
      q->SetParam(QStringLiteral("datum_do"), edtDo->date());
    }
    q->Open();
    return q;
  };
  // Shared by both queries, which therefore must both use the aliases m, ks and k. The leading
  // comma continues the column list and the trailing blank separates it from FROM.
  const QString sDesk = QStringLiteral(", m.refer AS mena_refer, ks.refer AS pokl_refer, ks.nazov AS pokl_nazov, k.miesto ");
  // The amount goes to the income or the expense column by typ, with 0 in the other. Sorting by
  // typ within a day puts 'P' before 'V', so receipts come ahead of payments. The proposed period
  // runs up to today and can reach past the working year; the condition on s.rok keeps the
  // documents to that year.
  auto q = otvor(
      QStringLiteral("SELECT h.cislo_subjektu AS doklad, h.datum, s.refer AS doklad_refer, s.nazov AS text, ") +
          PocStav("tm", QStringLiteral("h.pokladna"), QStringLiteral("h.datum")) + QStringLiteral(", ") +
          PocStav("cm", QStringLiteral("h.pokladna"), QStringLiteral("h.datum")) +
          QStringLiteral(", CASE WHEN h.typ = 'P' THEN h.suma_dokl ELSE 0 END AS prijem_tm, "
                         "CASE WHEN h.typ = 'V' THEN h.suma_dokl ELSE 0 END AS vydaj_tm, "
                         "CASE WHEN h.typ = 'P' THEN h.suma_dokl_cm ELSE 0 END AS prijem_cm, "
                         "CASE WHEN h.typ = 'V' THEN h.suma_dokl_cm ELSE 0 END AS vydaj_cm") +
          sDesk +
          QStringLiteral("FROM ksz.pokladnicne_doklady_hlavicka h "
                         "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                         "LEFT JOIN ksz.pokladne k ON k.cislo_subjektu = h.pokladna "
                         "LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = k.mena "
                         "LEFT JOIN ksz.subjekty ks ON ks.cislo_subjektu = k.cislo_subjektu "
                         "WHERE s.rok = :rok AND h.pokladna = :pokladna AND h.datum BETWEEN :datum_od AND :datum_do "
                         "ORDER BY h.datum, h.typ, s.refer"),
      false);
  // The result can be tested for rows because otvor has already opened it.
  if (!q->IsEmpty())
    return q;
  // A period without documents: the balance before its first day alone.
  return otvor(QStringLiteral("SELECT 0 AS doklad, NULL::date AS datum, ''::text AS doklad_refer, ''::text AS text, ") +
                   PocStav("tm", QStringLiteral("k.cislo_subjektu"), QStringLiteral(":datum_od")) + QStringLiteral(", ") +
                   PocStav("cm", QStringLiteral("k.cislo_subjektu"), QStringLiteral(":datum_od")) +
                   QStringLiteral(", 0.00::numeric(19,2) AS prijem_tm, 0.00::numeric(19,2) AS vydaj_tm, "
                                  "0.00::numeric(19,2) AS prijem_cm, 0.00::numeric(19,2) AS vydaj_cm") +
                   sDesk +
                   QStringLiteral("FROM ksz.pokladne k LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = k.mena "
                                  "LEFT JOIN ksz.subjekty ks ON ks.cislo_subjektu = k.cislo_subjektu "
                                  "WHERE k.cislo_subjektu = :pokladna"),
               true);
}

bool TREP_PoklKnihaForm::FRun() {
  if (!TREP_PenaznyUcetForm::FRun())
    return false;
  ZobrazZostavu(QStringLiteral("poklkniha"), QStringLiteral("Master Data"), [this] { return Data(); },
                [this](TSYS_Report& report, TSYS_DataSet& data) {
                  // The date printed with the opening balance is the start of the period, even
                  // when the first document is dated later.
                  report.SetVariable(QStringLiteral("POCSTAVDATUM"), edtOd->date());
                  // The check box asks to print without daily totals while the variable switches
                  // them on, hence the reversal: checked gives 0, unchecked gives 1.
                  report.SetVariable(QStringLiteral("TLACIT_SUM"), chkBez->isChecked() ? 0 : 1);
                  // The period's opening balance: the balance before its first row,
                  // where the running balance of the book starts.
                  PociatocnyStav(report, data);
                });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_PoklKnihaForm);
