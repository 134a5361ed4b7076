/*
 * Prints advances as a master list with their drawings and payments as detail. FRun replaces the
 * single-dataset print of TREP_ZoznamForm: Data reads the advances by type, filter and check box,
 * then Detail collects their numbers and reads the matching lines of four document sources in one
 * query. Both datasets go to the report under the names "Master Data" and "Detail Data". The order
 * matters, since Detail walks the opened master.
 */
#include "reports/lists/REP_ZalohyForm.h"

#include "system/data/connection/SYS_SqlText.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/overview/SYS_FilterForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Ends in a WHERE condition, so Data can append further ones that begin with AND. The undrawn
// amounts are worked out here with nulls as 0: 1000 with 400 drawn gives 600.
QString ZalohySql() {
  return QStringLiteral(
      "SELECT s.cislo_subjektu, subprv.refer AS doklad, z.prv_riadok, z.d_vystav, z.parznak, subprv.nazov AS text_dokladu, "
      "coalesce(z.suma_cm, 0) AS suma, coalesce(z.suma_cerp_cm, 0) AS suma_cerp, coalesce(z.cerp_11_cm, 0) AS cerp_11, "
      "coalesce(z.suma_cm, 0) - coalesce(z.suma_cerp_cm, 0) AS necerp_suma, coalesce(z.suma_dph, 0) AS suma_dph, "
      "coalesce(z.suma_dph_cerp, 0) AS suma_dph_cerp, coalesce(z.suma_dph, 0) - coalesce(z.suma_dph_cerp, 0) AS necerp_dph, "
      "submena.refer AS mena_refer, subpart.refer AS partner_refer, subpart.nazov AS partner_nazov1, "
      "subpart2.nazov2 AS partner_nazov2 FROM ksz.zalohy z "
      "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu "
      "LEFT JOIN ksz.subjekty submena ON submena.cislo_subjektu = z.mena "
      "LEFT JOIN ksz.subjekty subpart ON subpart.cislo_subjektu = z.partner "
      "LEFT JOIN ksz.obchodni_partneri subpart2 ON subpart2.cislo_subjektu = z.partner "
      "LEFT JOIN ksz.subjekty subprv ON subprv.cislo_subjektu = z.prv_doklad "
      "WHERE z.typ = :typ");
}

const TREP_ZoznamForm::TPopis ZalohyPopis{"TREP_ZalohyForm", "Zálohy", "zalohy", ZalohySql, -1, ""};

// The lines of one source that draw or pay an advance of the list.
QString Zdroj(const char* sTabulka, const char* sSuma, const char* sDatum, const char* sParznak, const char* sDph) {
  // The expressions passed in may use the aliases l for the line and h for its header. %1 names
  // both tables: "zavazky" reads zavazky_polozka and zavazky_hlavicka. Each branch must return the
  // same columns in the same order, as Detail joins them by UNION.
  return QStringLiteral("SELECT l.zaloha AS cislo_subjektu, l.text_r, %2 AS suma_r, s.refer, CAST(%3 AS date) AS datum, "
                        "%4 AS parznak, %5 AS dph FROM ksz.%1_polozka l "
                        "JOIN ksz.%1_hlavicka h ON h.cislo_subjektu = l.cislo_subjektu "
                        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = l.cislo_subjektu "
                        "WHERE l.zaloha = ANY (CAST(:zalohy AS integer[]))")
      .arg(QLatin1String(sTabulka), QLatin1String(sSuma), QLatin1String(sDatum), QLatin1String(sParznak),
           QLatin1String(sDph));
}

} // namespace

TREP_ZalohyForm::TREP_ZalohyForm() : TREP_ZoznamForm(ZalohyPopis) {
  auto* v = new QVBoxLayout(PanelClient);
  v->addWidget(new QLabel(QStringLiteral("Typ zostavy:"), PanelClient));
  rbtPrijate = new QRadioButton(QStringLiteral("prijaté zálohy"), PanelClient);
  rbtPrijate->setObjectName(QStringLiteral("rbtPrijate"));
  rbtPoskytnute = new QRadioButton(QStringLiteral("poskytnuté zálohy"), PanelClient);
  rbtPoskytnute->setObjectName(QStringLiteral("rbtPoskytnute"));
  chkCelkom = new QCheckBox(QStringLiteral("tlačiť aj celkom vyčerpané zálohy"), PanelClient);
  chkCelkom->setObjectName(QStringLiteral("chkCelkom"));
  for (QWidget* p : std::initializer_list<QWidget*>{rbtPrijate, rbtPoskytnute, chkCelkom})
    v->addWidget(p);
  v->addStretch();
  // The two buttons share a parent and so exclude each other; with this one set from the start,
  // one of them is checked whenever Typ is asked.
  rbtPrijate->setChecked(true);
}

void TREP_ZalohyForm::VFocus() {
  TREP_ZoznamForm::VFocus();
  rbtPrijate->setFocus();
}

// The same letter selects the rows in Data and goes to the report as TYP, so the print and its
// heading data agree.
QString TREP_ZalohyForm::Typ() const { return rbtPoskytnute->isChecked() ? QStringLiteral("U") : QStringLiteral("I"); }

// The conditions must be appended before the ORDER BY, and the filter's text follows the WHERE of
// ZalohySql directly.
std::unique_ptr<TSYS_DataSet> TREP_ZalohyForm::Data() {
  QString sSql = ZalohySql();
  if (SYS_FilterForm)
    sSql += SYS_FilterForm->GetFilterString();
  // Wholly drawn means drawn equal to the amount: 500 of 500 is left out, 300 of 500 stays. Nulls
  // count as 0, so an advance with neither figure is left out too.
  if (!chkCelkom->isChecked())
    sSql += QStringLiteral(" AND coalesce(z.suma_cerp_cm, 0) <> coalesce(z.suma_cm, 0)");
  // The advance's own number comes last to keep the order fixed between rows equal in the other
  // keys.
  auto q = Dotaz(sSql + QStringLiteral(" ORDER BY submena.refer, subpart.refer, z.d_vystav, subprv.refer, z.prv_riadok, "
                                       "s.cislo_subjektu"));
  q->SetParam(QStringLiteral("typ"), Typ());
  q->Open();
  return q;
}

// Needs the master open and moves its cursor: it reads the rows to the end and returns to the
// first, where the report can start.
std::unique_ptr<TSYS_DataSet> TREP_ZalohyForm::Detail(TSYS_DataSet& master) const {
  QStringList aZalohy;
  // The field is looked up once and gives the value of whichever row the master stands on.
  TSYS_Field& zaloha = master.FieldByName("cislo_subjektu");
  for (master.First(); !master.Eof(); master.Next())
    aZalohy << QString::number(zaloha.AsInteger());
  master.First();
  // The VAT record of an invoice line drawing the advance.
  const char* sDph = "-coalesce((SELECT d.dph FROM ksz.suma_dph d WHERE d.prv_doklad = l.cislo_subjektu "
                     "AND d.prv_riadok = l.riadok ORDER BY d.cislo_subjektu LIMIT 1), 0)";
  auto q = CreateQuery();
  // Invoice lines take from the advance and get a minus, cash and bank lines pay it and keep their
  // sign: a payment of 1000 and an invoice drawing 400 give 1000 and -400. The date and pairing
  // mark of an invoice come from its header; a bank line has its own date, a cash line that of its
  // document. Cash and bank lines have no VAT here, hence "0".
  q->SQL = QStringList{Zdroj("pohladavky", "-coalesce(l.suma_r_cm, 0)", "h.d_evidencie", "h.parznak", sDph),
                       QStringLiteral("UNION"),
                       Zdroj("zavazky", "-coalesce(l.suma_r_cm, 0)", "h.d_evidencie", "h.parznak", sDph),
                       QStringLiteral("UNION"),
                       Zdroj("pokladnicne_doklady", "coalesce(l.suma_r_cm, 0)", "h.datum", "l.parznak", "0"),
                       QStringLiteral("UNION"),
                       Zdroj("bankove_vypisy", "coalesce(l.suma_r_cm, 0)", "l.datum_o", "l.parznak", "0"),
                       QStringLiteral("ORDER BY cislo_subjektu, datum, refer")};
  // One parameter serves the four branches, since each names :zalohy, and as an array it takes any
  // number of advances.
  q->SetParam(QStringLiteral("zalohy"), ArrayLiteral(aZalohy));
  q->Open();
  return q;
}

// Goes straight to TREP_ParamForm::FRun, because the base list would print its one dataset first.
// TITUL and Premenne therefore play no part in this print.
bool TREP_ZalohyForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Owned outside the callback, because the report receives bare pointers and needs the rows after
  // the callback has returned.
  std::unique_ptr<TSYS_DataSet> pData, pDetail;
  ZobrazZostavuDat(QLatin1String(popis.sSablona), [&](TSYS_Report& report) {
    pData = Data();
    pDetail = Detail(*pData);
    report.SetDataSet(QStringLiteral("Master Data"), pData.get());
    report.SetDataSet(QStringLiteral("Detail Data"), pDetail.get());
    report.SetVariable(QStringLiteral("TYP"), Typ());
    report.SetVariable(QStringLiteral("FILTERSTRING"), SYS_FilterForm ? SYS_FilterForm->GetPrintString() : QString());
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_ZalohyForm);
