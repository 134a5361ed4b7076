/*
 * Prepares the balance analyses, from the choice on the form to the printed report. The table in
 * Rozbory describes each analysis, and Rozbor() finds the chosen one from the two lists; the
 * title, the filter, the query and the report template all follow from it. Data assembles the SQL
 * from the pieces that Rozmer, Sumy, Zdroj and Podmienka return, then deletes the rows the user
 * does not want, using the keys from Vyrovnane for settled groups. Premenne passes the same
 * choices to the report. The table, the lists of choices and the enum are matched by position, so
 * they must be changed together.
 */
#include "reports/analyses/REP_RozborForm.h"

#include "accounting/rules/UCT_Upozornenia.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/overview/SYS_FilterForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QSet>

struct TREP_RozborForm::TRozbor {
  // One of the enum values below, equal to the index of the analysis kind in cmbR_Zostava.
  int nDruh;
  const char* sTitul;
  // The dimensions in the order the rows are sorted by: ucet, utvar, okruh, stroj,
  // skpmat, partner, parznak, doklad (the document's number and code) or
  // doklad_refer (its code only, documents of one code merged).
  QStringList aRozmery;
  bool bRiadky; // one row per balance row, not grouped
  const char* sUcty; // the account condition
  bool bSaldokonto;  // the condition reads the account's settlement kind
  QStringList aKluc; // the settled key; empty: no settled test
  const char* sSablona;
  // Set for the analyses that have the account among their dimensions: Premenne then passes the
  // five subtotal switches to the report.
  bool bMedzisucty;
  const char* sFilter; // the filter window's type; empty: the window is left alone
};

namespace {

// The values serve as indexes: they follow the items of cmbR_Zostava and the lists in Zoskupenia,
// so a new kind goes to the same place in all three.
enum { nNakladyVynosy, nMajetok, nPohladavky, nZavazky, nSklad, nNakup };

const char* const sNV = "left(subucet.refer, 1) IN ('5', '6', '8', '9')";
// Reads the alias rv, which Zdroj joins only when bSaldokonto is set; an analysis with this
// condition and without the flag would give invalid SQL. The coalesce turns an account without a
// settlement kind into the empty text, which matches neither P nor Z.
const char* const sPoh = "coalesce(rv.saldokonto, '') = 'P'";
const char* const sZav = "coalesce(rv.saldokonto, '') = 'Z'";
const QStringList aUPPD{QStringLiteral("ucet"), QStringLiteral("partner"), QStringLiteral("parznak"),
                        QStringLiteral("doklad")};
const QStringList aPPD{QStringLiteral("partner"), QStringLiteral("parznak"), QStringLiteral("doklad_refer")};
// The settled keys hold names of result columns. Their order is the order of the parts in Kluc,
// both when Vyrovnane builds a key and when Data looks it up.
const QStringList aKlucUPP{QStringLiteral("ucet"), QStringLiteral("partner"), QStringLiteral("parznak")};
const QStringList aKlucPP{QStringLiteral("partner"), QStringLiteral("parznak")};
const QStringList aKlucP{QStringLiteral("partner")};

// The analyses, each kind's groupings in the order of its list.
const QList<TREP_RozborForm::TRozbor>& Rozbory() {
  // An entry's place among those of its kind is its index in cmbR_Triedenie, so entries may not be
  // reordered without reordering the texts in Zoskupenia.
  static const QList<TREP_RozborForm::TRozbor> a{
      {nNakladyVynosy, "Rozbor - náklady a výnosy (účet) - ", {"ucet"}, false, sNV, false, {}, "rozbor_nv_ucet", true, "pRozbor"},
      {nNakladyVynosy, "Rozbor - náklady a výnosy (útvar) - ", {"utvar"}, false, sNV, false, {}, "rozbor_nv_utvar", false,
       "pRozbor1"},
      {nNakladyVynosy, "Rozbor - náklady a výnosy (útvar - okruh činnosti) - ", {"utvar", "okruh"}, false, sNV, false, {},
       "rozbor_nv_utvar_okruh", false, "pRozbor2"},
      {nNakladyVynosy, "Rozbor - náklady a výnosy (útvar - okruh činnosti - účet) - ", {"utvar", "okruh", "ucet"}, false, sNV,
       false, {}, "rozbor_nv_utvar_okruh_ucet", true, "pRozbor3"},
      {nNakladyVynosy, "Rozbor - náklady a výnosy (útvar - okruh činnosti - stroj) - ", {"utvar", "okruh", "stroj"}, false,
       sNV, false, {}, "rozbor_nv_utvar_okruh_stroj", false, "pRozbor4"},
      {nNakladyVynosy, "Rozbor - náklady a výnosy (okruh činnosti) - ", {"okruh"}, false, sNV, false, {}, "rozbor_nv_okruh",
       false, "pRozbor5"},
      {nNakladyVynosy, "Rozbor - náklady a výnosy (okruh činnosti - účet) - ", {"okruh", "ucet"}, false, sNV, false, {},
       "rozbor_nv_okruh_ucet", true, "pRozbor6"},
      {nMajetok, "Rozbor - majetok (účet) - ", {"ucet"}, false, "left(subucet.refer, 1) = '0'", false, {}, "rozbor_nv_ucet",
       true, "pRozborMaj"},
      {nPohladavky, "Rozbor - pohľadávky - ", aUPPD, true, sPoh, true, aKlucUPP, "rozbor_poh", true, "pRozborPZ1"},
      {nPohladavky, "Rozbor - pohľadávky (partner - párovací znak) - ", aPPD, false, sPoh, true, aKlucPP,
       "rozbor_poh_partner_parznak", false, "pRozborPZ2"},
      {nPohladavky, "Rozbor - pohľadávky (partner) - ", {"partner"}, false, sPoh, true, aKlucP, "rozbor_poh_partner", false,
       "pRozborPZ3"},
      {nZavazky, "Rozbor - záväzky - ", aUPPD, true, sZav, true, aKlucUPP, "rozbor_zav", true, "pRozborPZ1"},
      {nZavazky, "Rozbor - záväzky (partner - párovací znak) - ", aPPD, false, sZav, true, aKlucPP,
       "rozbor_zav_partner_parznak", false, "pRozborPZ2"},
      {nZavazky, "Rozbor - záväzky (partner) - ", {"partner"}, false, sZav, true, aKlucP, "rozbor_zav_partner", false,
       "pRozborPZ3"},
      {nSklad, "Rozbor - materiál a tovar na sklade (útvar - skupina materiálu) - ", {"utvar", "skpmat"}, false,
       "left(subucet.refer, 3) IN ('112', '123', '132')", false, {}, "rozbor_sklad", false, ""},
      {nNakup, "Rozbor - nákup materiálu a tovaru (účet - partner - párovací znak - doklad) - ", aUPPD, true,
       "left(subucet.refer, 3) IN ('111', '131')", false, aKlucUPP, "rozbor_sklad_nakup", true, ""}};
  return a;
}

const QStringList& Zoskupenia(int nDruh) {
  static const QList<QStringList> a{
      {QStringLiteral("Účet"), QStringLiteral("Útvar"), QStringLiteral("Útvar - Okruh činnosti"),
       QStringLiteral("Útvar - Okruh činnosti - Účet"), QStringLiteral("Útvar - Okruh činnosti - Stroj"),
       QStringLiteral("Okruh činnosti"), QStringLiteral("Okruh činnosti - Účet")},
      {QStringLiteral("Účet")},
      {QStringLiteral("Účet - Partner - Párovací znak - Doklad"), QStringLiteral("Partner - Párovací znak - Doklad"),
       QStringLiteral("Partner")},
      {QStringLiteral("Účet - Partner - Párovací znak - Doklad"), QStringLiteral("Partner - Párovací znak - Doklad"),
       QStringLiteral("Partner")},
      {QStringLiteral("Útvar - Skupina materiálu")},
      {QStringLiteral("Účet - Partner - Párovací znak - Doklad")}};
  // The index is clamped, so a list with nothing selected (-1) gives the texts of the first kind.
  return a[qBound(0, nDruh, int(a.size()) - 1)];
}

// The kinds whose entries in Rozbory have a settled key; for the others the settled switch is
// disabled.
bool MaSaldo(int nDruh) { return nDruh == nPohladavky || nDruh == nZavazky || nDruh == nNakup; }

// The period's debit (sStrana "md") or credit ("dal") of one balance row: the
// opening when the period starts in January, and the turnovers of its months.
QString ObdobieSuma(const QString& sStrana, int nOd, int nDo) {
  // For "md" and months 1 to 2 this gives md_poc + md1 + md2, for months 4 to 5 only md4 + md5,
  // each wrapped in coalesce so that one missing month does not make the whole sum null. A start
  // after the end, such as 5 to 3, leaves no terms and gives a typed zero, which keeps the SQL
  // valid.
  QStringList a;
  if (nOd == 1)
    a << QStringLiteral("coalesce(m.%1_poc, 0)").arg(sStrana);
  for (int i = nOd; i <= nDo; ++i)
    a << QStringLiteral("coalesce(m.%1%2, 0)").arg(sStrana).arg(i);
  return a.isEmpty() ? QStringLiteral("CAST(0 AS numeric(19,4))") : a.join(QStringLiteral(" + "));
}

// The fourteen amounts of a row and its period sums: a group's sums (a missing value
// as 0), or a balance row's own values.
QString Sumy(bool bRiadky, int nOd, int nDo) {
  QStringList a;
  for (const QString& sStrana : {QStringLiteral("md"), QStringLiteral("dal")}) {
    QStringList aStlpce{sStrana + QStringLiteral("_poc")};
    for (int i = 1; i <= 12; ++i)
      aStlpce << sStrana + QString::number(i);
    // A grouped column needs the alias to keep its plain name (md1), which a row's own column has
    // already. In row mode a missing month stays null here, while the period sum still counts it
    // as 0.
    for (const QString& s : aStlpce)
      a << (bRiadky ? QStringLiteral("m.%1").arg(s) : QStringLiteral("sum(coalesce(m.%1, 0)) AS %1").arg(s));
    const QString sObd = ObdobieSuma(sStrana, nOd, nDo);
    // The parentheses around the choice matter: the alias obd_md or obd_dal has to follow the sum
    // in both modes, as the row filter looks the columns up by these names.
    a << (bRiadky ? sObd : QStringLiteral("sum(") + sObd + u')') + QStringLiteral(" AS obd_") + sStrana;
  }
  return a.join(QStringLiteral(", "));
}

// What a dimension adds to the row query: its columns, the expressions it groups by,
// its sort key and its joins.
struct TRozmer {
  // aSkupina is used by grouped analyses only and must then cover whatever aStlpce reads outside a
  // sum, or the database rejects the query.
  QStringList aStlpce, aSkupina;
  QString sPoradie;
  QStringList aJoin;
};

TRozmer Rozmer(const QString& sMeno, bool bRiadky) {
  // In a grouped query a missing reference counts as 0, so null and 0 fall into one group; a
  // single row keeps its null.
  auto cislo = [bRiadky](const QString& s) {
    return bRiadky ? QStringLiteral("m.") + s : QStringLiteral("coalesce(m.%1, 0)").arg(s);
  };
  // The usual dimension, a reference to a record. For utvar it gives the columns utvar,
  // utvar_refer and utvar_nazov, sorts by the record's code and joins ksz.subjekty as subutvar.
  // The left join keeps balance rows that have no such record.
  auto zaznam = [&](const QString& s) {
    const QString sAlias = QStringLiteral("sub") + s;
    return TRozmer{{cislo(s) + QStringLiteral(" AS ") + s, sAlias + QStringLiteral(".refer AS ") + s + QStringLiteral("_refer"),
                    sAlias + QStringLiteral(".nazov AS ") + s + QStringLiteral("_nazov")},
                   {cislo(s), sAlias + QStringLiteral(".refer"), sAlias + QStringLiteral(".nazov")},
                   sAlias + QStringLiteral(".refer"),
                   {QStringLiteral("LEFT JOIN ksz.subjekty %1 ON %1.cislo_subjektu = m.%2").arg(sAlias, s)}};
  };
  if (sMeno == QLatin1String("ucet")) {
    TRozmer r = zaznam(sMeno);
    // The chart writes the higher levels as a prefix padded with dots to six characters. For
    // account 501100 the joins look for "501...", "50...." and "5....."; a level missing from the
    // chart leaves its name null.
    for (int n : {3, 2, 1}) {
      r.aStlpce << QStringLiteral("subucet%1.nazov AS ucet_nazov%1").arg(n);
      r.aSkupina << QStringLiteral("subucet%1.nazov").arg(n);
      // The chart's record of the account's synthetic account, group or class.
      r.aJoin << QStringLiteral("LEFT JOIN k subucet%1 ON subucet%1.kod = lower(left(subucet.refer, %1) || '%2')")
                     .arg(n)
                     .arg(QString(6 - n, u'.'));
    }
    // The first one to five characters of the code: 5, 50, 501, 5011 and 50110 for account 501100.
    // They need no entry in aSkupina, because they are computed from subucet.refer, which is
    // grouped by already.
    for (int n = 1; n <= 5; ++n)
      r.aStlpce << QStringLiteral("left(subucet.refer, %1) AS ucet_refer%1").arg(n);
    // Zdroj joins subucet for the account conditions, and the same alias twice would be an error.
    // This relies on zaznam having put its join first in the list.
    r.aJoin.removeFirst(); // subucet is joined by every analysis
    return r;
  }
  if (sMeno == QLatin1String("parznak")) {
    // In a grouped query a null mark and an empty one form one group. The sort key is the bare
    // name, which ORDER BY takes as the output column.
    const QString s = bRiadky ? QStringLiteral("m.parznak") : QStringLiteral("coalesce(m.parznak, '')");
    return {{s + QStringLiteral(" AS parznak")}, {s}, QStringLiteral("parznak"), {}};
  }
  if (sMeno == QLatin1String("doklad") || sMeno == QLatin1String("doklad_refer")) {
    TRozmer r{{QStringLiteral("subdoklad.refer AS doklad_refer")},
              {QStringLiteral("subdoklad.refer")},
              QStringLiteral("subdoklad.refer"),
              {QStringLiteral("LEFT JOIN ksz.subjekty subdoklad ON subdoklad.cislo_subjektu = m.doklad")}};
    // The number m.doklad is not added to aSkupina, so the dimension "doklad" suits only analyses
    // with bRiadky; the grouped ones use "doklad_refer".
    if (sMeno == QLatin1String("doklad"))
      r.aStlpce.prepend(QStringLiteral("m.doklad"));
    return r;
  }
  return zaznam(sMeno);
}

// The source of both queries: the balance rows of the working year on the accounts of
// the analysis.
QString Zdroj(const TREP_RozborForm::TRozbor& r) {
  // The first join gives the year that Podmienka tests. Although subucet is a left join, rows
  // without an account still drop out, since no account condition holds for them.
  return QStringLiteral("FROM ksz.msuc m\n"
                        "JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = m.cislo_subjektu\n"
                        "LEFT JOIN ksz.subjekty subucet ON subucet.cislo_subjektu = m.ucet\n") +
         (r.bSaldokonto ? QStringLiteral("LEFT JOIN ksz.uctovny_rozvrh rv ON rv.cislo_subjektu = m.ucet\n") : QString());
}

QString Podmienka(const TREP_RozborForm::TRozbor& r) {
  // The blank at the end separates the condition from the filter text that Data appends.
  return QStringLiteral("WHERE subjekty.rok = :rok AND ") + QLatin1String(r.sUcty) + u' ';
}

QString Kluc(const QVariant& a, const QVariant& b, const QVariant& c) {
  // The separator keeps the parts from running together: without it 1 and "23" would give the same
  // key as 12 and "3". Parts a shorter key does not use are empty.
  return a.toString() + u'\x1f' + b.toString() + u'\x1f' + c.toString();
}

// The settled groups of the analysis over all their balance rows (no user filter):
// their keys, a missing partner as 0 and a missing pairing mark as the empty text.
QSet<QString> Vyrovnane(const TREP_RozborForm::TRozbor& r, int nOd, int nDo) {
  // The expressions serve both SELECT and GROUP BY, and they come first in the result, so the key
  // parts can be read below by position.
  QStringList aKluc;
  for (const QString& s : r.aKluc)
    aKluc << (s == QLatin1String("parznak") ? QStringLiteral("coalesce(m.parznak, '')")
                                            : QStringLiteral("coalesce(m.%1, 0)").arg(s));
  auto q = CreateQuery();
  // Sums the same months as the main query. Leaving out the user's filter matters: a filter that
  // hid a payment would make a settled group look open.
  q->SQL = QStringList{QStringLiteral("SELECT ") + aKluc.join(QStringLiteral(", ")) + QStringLiteral(", sum(") +
                           ObdobieSuma(QStringLiteral("md"), nOd, nDo) + QStringLiteral(") AS obd_md, sum(") +
                           ObdobieSuma(QStringLiteral("dal"), nOd, nDo) + QStringLiteral(") AS obd_dal"),
                       Zdroj(r), Podmienka(r), QStringLiteral("GROUP BY ") + aKluc.join(QStringLiteral(", "))};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  QSet<QString> a;
  const int n = int(r.aKluc.size());
  for (q->First(); !q->Eof(); q->Next())
    if (q->FieldByName("obd_md").AsCurrency() == q->FieldByName("obd_dal").AsCurrency())
      a.insert(Kluc(q->Field(0).Value(), n > 1 ? q->Field(1).Value() : QVariant(), n > 2 ? q->Field(2).Value() : QVariant()));
  return a;
}

QComboBox* Zoznam(QWidget* pRodic, const char* sMeno) {
  auto* p = new QComboBox(pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

QCheckBox* Volba(QWidget* pRodic, const char* sMeno, const QString& sText) {
  auto* p = new QCheckBox(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

QLabel* Popis(QWidget* pRodic, const char* sMeno, const QString& sText) {
  auto* p = new QLabel(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

} // namespace

TREP_RozborForm::TREP_RozborForm() {
  setWindowTitle(QStringLiteral("Rozbory"));
  auto* g = new QGridLayout(PanelClient);
  lblNeprevzate = Popis(PanelClient, "lblNeprevzate", QString());
  lblNeprevzate->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  g->addWidget(lblNeprevzate, 0, 0, 1, 4);
  cmbR_Zostava = Zoznam(PanelClient, "cmbR_Zostava");
  // The position of an item is the nDruh of its analyses.
  cmbR_Zostava->addItems({QStringLiteral("Náklady a výnosy"), QStringLiteral("Majetok"), QStringLiteral("Pohľadávky"),
                          QStringLiteral("Záväzky"), QStringLiteral("Materiál a tovar na sklade"),
                          QStringLiteral("Nákup materiálu a tovaru")});
  g->addWidget(Popis(PanelClient, "Label1", QStringLiteral("Zostava:")), 1, 0);
  g->addWidget(cmbR_Zostava, 1, 1, 1, 3);
  cmbR_Triedenie = Zoznam(PanelClient, "cmbR_Triedenie");
  g->addWidget(Popis(PanelClient, "Label2", QStringLiteral("Triedenie:")), 2, 0);
  g->addWidget(cmbR_Triedenie, 2, 1, 1, 3);
  cmbR_Od = Zoznam(PanelClient, "cmbR_Od");
  cmbR_Do = Zoznam(PanelClient, "cmbR_Do");
  g->addWidget(Popis(PanelClient, "Label3", QStringLiteral("Obdobie:")), 3, 0);
  g->addWidget(Popis(PanelClient, "Label4", QStringLiteral("od:")), 4, 0);
  g->addWidget(cmbR_Od, 4, 1);
  g->addWidget(Popis(PanelClient, "Label5", QStringLiteral("do:")), 4, 2);
  g->addWidget(cmbR_Do, 4, 3);
  // Shares its grid cell with cmbR_Od; FInit shows one or the other.
  lblR_Stav11 = Popis(PanelClient, "lblR_Stav11", QStringLiteral("stav k 1.1."));
  lblR_Stav11->setStyleSheet(QStringLiteral("font-weight: bold"));
  g->addWidget(lblR_Stav11, 4, 1);
  g->addWidget(Popis(PanelClient, "Label6", QStringLiteral("Medzisúčty:")), 5, 0);
  chkR_1 = Volba(PanelClient, "chkR_1", QStringLiteral("účtovná trieda"));
  chkR_2 = Volba(PanelClient, "chkR_2", QStringLiteral("účtovná skupina"));
  chkR_3 = Volba(PanelClient, "chkR_3", QStringLiteral("syntetický účet"));
  chkR_4 = Volba(PanelClient, "chkR_4", QStringLiteral("4. znak"));
  chkR_5 = Volba(PanelClient, "chkR_5", QStringLiteral("5. znak"));
  // The five subtotal boxes take rows 5 to 9, the two row switches 10 and 11, and the stretch
  // falls on the empty row 12.
  int nRiadok = 5;
  for (QCheckBox* p : {chkR_1, chkR_2, chkR_3, chkR_4, chkR_5})
    g->addWidget(p, nRiadok++, 1, 1, 3);
  for (QCheckBox* p : {chkR_1, chkR_2, chkR_3})
    p->setChecked(true);
  chkR_Nuly = Volba(PanelClient, "chkR_Nuly", QStringLiteral("nevypisuj riadky so samými nulami"));
  chkR_Saldo = Volba(PanelClient, "chkR_Saldo", QStringLiteral("nevypisuj vyrovnané saldo"));
  g->addWidget(chkR_Nuly, nRiadok++, 0, 1, 4);
  g->addWidget(chkR_Saldo, nRiadok++, 0, 1, 4);
  g->setRowStretch(nRiadok, 1);
  // The first list reacts to every change of its index, the second only to a choice by the user.
  // Refilling the second list therefore does not start its handler, and cmbR_ZostavaChange calls
  // it once itself.
  connect(cmbR_Zostava, &QComboBox::currentIndexChanged, this, &TREP_RozborForm::cmbR_ZostavaChange);
  connect(cmbR_Triedenie, &QComboBox::activated, this, &TREP_RozborForm::cmbR_TriedenieChange);
}

bool TREP_RozborForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The label and the visibility of the month lists are set anew each time, as an earlier FInit
  // may have left them switched for the closing.
  lblR_Stav11->setVisible(false);
  {
    // Blocked so that the handler runs exactly once, by the call below, whether or not the index
    // was 0 before.
    const QSignalBlocker b(cmbR_Zostava);
    cmbR_Zostava->setCurrentIndex(0);
  }
  cmbR_ZostavaChange();
  chkR_Nuly->setChecked(true);
  chkR_Saldo->setChecked(false);
  chkR_Saldo->setEnabled(false);
  for (QComboBox* p : {cmbR_Od, cmbR_Do}) {
    FillMesiace(p);
    p->setVisible(true);
  }
  cmbR_Od->setCurrentIndex(0);
  const int nUctMes = SYS_Global->sUctMes.toInt();
  // The end of the period is the accounting month: "3" selects index 2, March. A value outside 1
  // to 12, or one that is not a number, selects December.
  cmbR_Do->setCurrentIndex(nUctMes >= 1 && nUctMes <= 12 ? nUctMes - 1 : 11);
  // While the previous year's closing takes over the opening balances, the whole year
  // with them is analysed.
  const QString sKrok = SYS_Global->GetUzavVar(QStringLiteral("KROK"), SYS_Global->sRok.toInt() - 1).trimmed();
  // An empty step counts as 99, so it never equals the step tested for.
  if ((sKrok.isEmpty() ? 99 : sKrok.toInt()) == 7) {
    lblR_Stav11->setVisible(true);
    cmbR_Od->setVisible(false);
    cmbR_Do->setVisible(false);
    // The lists are hidden but still read by Od and Do, so they have to hold January and December.
    // A start in January is also what brings the opening balance into the period sums.
    cmbR_Od->setCurrentIndex(0);
    cmbR_Do->setCurrentIndex(11);
  }
  lblNeprevzate->setText(GetTextNeprevzate(SYS_Global->sRok));
  return true;
}

void TREP_RozborForm::cmbR_ZostavaChange() {
  const int nDruh = cmbR_Zostava->currentIndex();
  if (MaSaldo(nDruh)) {
    chkR_Saldo->setEnabled(true);
  } else {
    chkR_Saldo->setEnabled(false);
    // Cleared as well as disabled, because Data and Premenne read only whether the box is checked.
    chkR_Saldo->setChecked(false);
  }
  cmbR_Triedenie->clear();
  cmbR_Triedenie->addItems(Zoskupenia(nDruh));
  cmbR_Triedenie->setCurrentIndex(0);
  cmbR_TriedenieChange();
}

// Gives the filter window the type of the chosen analysis; without a filter window nothing
// happens.
void TREP_RozborForm::cmbR_TriedenieChange() {
  const QString sFilter = QLatin1String(Rozbor().sFilter);
  if (!sFilter.isEmpty() && SYS_FilterForm)
    SYS_FilterForm->InitFilter(sFilter);
}

const TREP_RozborForm::TRozbor& TREP_RozborForm::Rozbor() const {
  const int nDruh = cmbR_Zostava->currentIndex();
  // A list without a selection counts as its first item.
  const int nTriedenie = qMax(0, cmbR_Triedenie->currentIndex());
  int n = 0;
  for (const TRozbor& r : Rozbory())
    if (r.nDruh == nDruh && n++ == nTriedenie)
      return r;
  return Rozbory().front();
}

// The months stand in the lists from January, so index 0 is month 1.
int TREP_RozborForm::Od() const { return cmbR_Od->currentIndex() + 1; }
int TREP_RozborForm::Do() const { return cmbR_Do->currentIndex() + 1; }

// The titles in the table end in a dash and a blank for the year to follow.
QString TREP_RozborForm::Title() const { return QString::fromUtf8(Rozbor().sTitul) + SYS_Global->sRok; }

std::unique_ptr<TSYS_DataSet> TREP_RozborForm::Data() {
  const TRozbor& r = Rozbor();
  const int nOd = Od(), nDo = Do();
  // The stock analysis keeps its zero rows whatever the box says, and Premenne sends no NULY text
  // for it.
  const bool bNuly = chkR_Nuly->isChecked() && r.nDruh != nSklad;
  const bool bSaldo = chkR_Saldo->isChecked() && !r.aKluc.isEmpty();
  const QSet<QString> aVyrovnane = bSaldo ? Vyrovnane(r, nOd, nDo) : QSet<QString>();
  QStringList aStlpce, aSkupina, aPoradie, aJoin;
  // The pieces are collected in the order of aRozmery, which thereby becomes the sort order of the
  // rows.
  for (const QString& s : r.aRozmery) {
    const TRozmer d = Rozmer(s, r.bRiadky);
    aStlpce << d.aStlpce;
    aSkupina << d.aSkupina;
    aPoradie << d.sPoradie;
    aJoin << d.aJoin;
  }
  auto q = CreateQuery();
  // DISTINCT ON keeps one record for each code, the one with the lowest cislo_subjektu. Without
  // it, two chart records with the same code would double every balance row joined to them, and so
  // the amounts. Only the account dimension joins k, and those joins read subucet, so they must
  // come after Zdroj.
  q->SQL = QStringList{
      // The chart's records of synthetic accounts, groups and classes, read once.
      QStringLiteral("WITH k AS (SELECT DISTINCT ON (lower(rtrim(c.refer))) lower(rtrim(c.refer)) AS kod, c.refer, c.nazov "
                     "FROM ksz.subjekty c WHERE c.zlozka = 17 AND c.refer LIKE '%.' "
                     "ORDER BY lower(rtrim(c.refer)), c.cislo_subjektu)"),
      QStringLiteral("SELECT ") + aStlpce.join(QStringLiteral(", ")) + QStringLiteral(", ") + Sumy(r.bRiadky, nOd, nDo),
      Zdroj(r) + aJoin.join(u'\n'),
      Podmienka(r) + (SYS_FilterForm ? SYS_FilterForm->GetFilterString() : QString())};
  // Row analyses have no sums, so they take no GROUP BY.
  if (!r.bRiadky)
    q->SQL << QStringLiteral("GROUP BY ") + aSkupina.join(QStringLiteral(", "));
  q->SQL << QStringLiteral("ORDER BY ") + aPoradie.join(QStringLiteral(", "));
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  // With neither filter wanted the result is returned as it was opened.
  if (!bNuly && !bSaldo)
    return q;
  // The row filter: rows without movement in the period, then rows of settled groups;
  // a row without partner or pairing mark belongs to no group and is never settled.
  auto pole = [&q](const QString& s) { return q->FindField(s); };
  // The key names are also names of result columns, so the fields are found once before the loop
  // and then read on each row.
  QList<TSYS_Field*> aKluc;
  for (const QString& s : r.aKluc)
    aKluc << pole(s);
  TSYS_Field* pPartner = pole(QStringLiteral("partner"));
  TSYS_Field* pParznak = r.aKluc.contains(QLatin1String("parznak")) ? pole(QStringLiteral("parznak")) : nullptr;
  TSYS_Field& md = q->FieldByName("obd_md");
  TSYS_Field& dal = q->FieldByName("obd_dal");
  // A key column as the group query gives it: a number (missing as 0) or the mark.
  auto hodnota = [pParznak](TSYS_Field* p) {
    // Must give the same text as the coalesced columns in Vyrovnane, otherwise Kluc would never
    // match and settled rows would stay.
    return p == pParznak ? QVariant(p->AsString()) : QVariant(p->IsNull() ? 0 : p->AsInteger());
  };
  q->DisableControls();
  // The loop header does not advance: after Delete the cursor is expected on the following row, so
  // calling Next there would skip one.
  for (q->First(); !q->Eof();) {
    // Only the chosen months count. A row with turnover in May alone is hidden for January to
    // March, and so is one whose debit of 100 in January is cancelled by -100 in February.
    bool bSkry = bNuly && md.AsCurrency() == Currency() && dal.AsCurrency() == Currency();
    // For the key account, partner and mark, an invoice row with debit 120 and its payment row
    // with credit 120 share one key in aVyrovnane, and both are hidden although neither balances
    // by itself.
    if (!bSkry && bSaldo && pPartner && pPartner->AsInteger() != 0 && (!pParznak || !pParznak->AsString().isEmpty()))
      bSkry = aVyrovnane.contains(Kluc(hodnota(aKluc[0]), aKluc.size() > 1 ? hodnota(aKluc[1]) : QVariant(),
                                       aKluc.size() > 2 ? hodnota(aKluc[2]) : QVariant()));
    if (bSkry)
      q->Delete();
    else
      q->Next();
  }
  q->EnableControls();
  // Hands the rows over with the cursor at the start.
  q->First();
  return q;
}

void TREP_RozborForm::Premenne(TSYS_Report& report) const {
  const TRozbor& r = Rozbor();
  const int nOd = Od(), nDo = Do();
  report.SetVariable(QStringLiteral("TITUL"), Title());
  report.SetVariable(QStringLiteral("FILTERSTRING"), SYS_FilterForm ? SYS_FilterForm->GetPrintString() : QString());
  report.SetVariable(QStringLiteral("OBDOBIE"),
                     QStringLiteral("Obdobie: ") + GetNazovMesiaca(nOd) + QStringLiteral(" - ") + GetNazovMesiaca(nDo));
  report.SetVariable(QStringLiteral("MES_OD"), nOd);
  report.SetVariable(QStringLiteral("MES_DO"), nDo);
  // The texts tell the reader of the report which rows were left out, so they are set only for
  // analyses where the switch has an effect.
  if (r.nDruh != nSklad)
    report.SetVariable(QStringLiteral("NULY"), chkR_Nuly->isChecked() ? QStringLiteral("Bez riadkov so samými nulami")
                                                                      : QStringLiteral("Aj riadky so samými nulami"));
  if (!r.aKluc.isEmpty())
    report.SetVariable(QStringLiteral("SALDO"), chkR_Saldo->isChecked() ? QStringLiteral("Iba nevyrovnané saldo")
                                                                        : QStringLiteral("Aj vyrovnané saldo"));
  // Reports without account subtotals get no Z variables.
  if (!r.bMedzisucty)
    return;
  // The subtotals not asked for are not printed: their group footers are hidden.
  const QCheckBox* aZ[] = {chkR_1, chkR_2, chkR_3, chkR_4, chkR_5};
  // Box 1 belongs to Z1 and the band Z1Footer, and so on up to 5. The variable is set in any case;
  // a template without the band is simply passed over.
  for (int i = 0; i < 5; ++i) {
    report.SetVariable(QStringLiteral("Z%1").arg(i + 1), aZ[i]->isChecked() ? 1 : 0);
    if (TSYS_ReportBand* p = report.FindBand(QStringLiteral("Z%1Footer").arg(i + 1)))
      p->Visible = aZ[i]->isChecked();
  }
}

bool TREP_RozborForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Both functions capture the form and read its controls when they are called, so the form has to
  // exist until then. Rows and variables come from the same controls, which keeps the printed
  // title and period in line with the data.
  ZobrazZostavu(QString::fromLatin1(Rozbor().sSablona), QStringLiteral("Master Data"), [this] { return Data(); },
                [this](TSYS_Report& report, TSYS_DataSet&) { Premenne(report); });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_RozborForm);
