/*
 * Runs a report of invoices over a chosen period for whichever side the TStrana passed in
 * describes: it supplies the title, the name prefix, the print template and the object that reads
 * the documents. The choices live in the combo and check boxes, the two dates in tblParam. FInit
 * sets the defaults, FBeforeOK demands both dates, and FRun then reads the documents and their
 * payments, sums overdue amounts into tblPoLehote when the selection calls for it, and hands all
 * three tables and the variables to the template. The combo box indices tie the code together,
 * since they pick the SQL fragments and steer the bands and the variables.
 */
#include "reports/analyses/REP_StavFakturForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_FilterForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

using namespace SYS_Layout;

namespace {

// The values are positions in cmbZostava and in aStavy, so all three must keep the same order. A
// document paid in full but 10 days late (neuhr_suma_cm 0, max_omesk 10) falls under
// nVsetkyPoSplatnosti and nUhradene, but not under nNeuhradenePoSplatnosti.
enum { nVsetky, nNeuhradenePoSplatnosti, nVsetkyPoSplatnosti, nUhradene, nNeuhradene };

// The selections of documents, over the combined rows.
const char* const aStavy[] = {
    "",
    "AND neuhr_suma_cm <> 0 AND d_splatnosti < CAST(:datum_do AS date) ",
    "AND ((neuhr_suma_cm <> 0 AND d_splatnosti < CAST(:datum_do AS date)) OR (neuhr_suma_cm = 0 AND max_omesk > 0)) ",
    "AND neuhr_suma_cm = 0 ",
    "AND neuhr_suma_cm <> 0 "};

// Indexed by the position in cmbUsp. Every order but the last starts with the currency; the last
// goes by partner name, so there one partner's currencies may mix.
const char* const aPoradia[] = {
    "mena_refer, parznak, doklad_refer",
    "mena_refer, partner_refer, parznak, doklad_refer",
    "mena_refer, d_vyhotovenia, parznak, doklad_refer",
    "mena_refer, partner_refer, d_vyhotovenia, parznak, doklad_refer",
    "mena_refer, doklad_refer",
    "partner_nazov, partner_nazov2, partner_refer, d_vyhotovenia, parznak, doklad_refer"};

// A year parameter bound: a whole number of days, or the marker 9999 when empty.
int Hranica(const QString& s) {
  bool bOk = false;
  const int n = s.toInt(&bOk);
  // An empty text fails the conversion too, so the caller must turn it into 9999 first. The
  // exception ends in the handler of NapocetPoLehote, which shows it.
  if (!bOk)
    throw EKolmar(QStringLiteral("'%1' nie je platné celé číslo").arg(s));
  return n;
}

} // namespace

// s.pPolozky must not be null, as it is dereferenced here.
TREP_StavFakturForm::TREP_StavFakturForm(const TStrana& s) : strana(s), polozky(*s.pPolozky) {
  setWindowTitle(QString::fromUtf8(strana.sTitul));
  const QString sPrefix = QLatin1String(strana.sPrefix);
  tblParam.AddField(QStringLiteral("DATUM_OD"), TFieldType::DateTime);
  tblParam.AddField(QStringLiteral("DATUM_DO"), TFieldType::DateTime);
  auto* g = new QGridLayout(PanelClient);
  // Puts the prefix between the kind of control and its name: with the prefix X, "cmb" and
  // "Zostava" give cmbX_Zostava.
  auto meno = [&sPrefix](const char* sDruh, const char* sMeno) -> QString {
    return QLatin1String(sDruh) + sPrefix + u'_' + QLatin1String(sMeno);
  };
  cmbZostava = new QComboBox(PanelClient);
  cmbZostava->setObjectName(meno("cmb", "Zostava"));
  cmbZostava->addItems({QStringLiteral("Všetky faktúry"), QStringLiteral("Neuhradené faktúry po lehote splatnosti"),
                        QStringLiteral("Všetky faktúry po lehote splatnosti"), QStringLiteral("Uhradené faktúry"),
                        QStringLiteral("Neuhradené faktúry")});
  g->addWidget(new QLabel(QStringLiteral("Tlačiť zostavu:"), PanelClient), 0, 0);
  g->addWidget(cmbZostava, 1, 0);
  cmbUsp = new QComboBox(PanelClient);
  cmbUsp->setObjectName(meno("cmb", "Usp"));
  // The order must match aPoradia. The fifth label comes from the side, because the name of its
  // book differs.
  cmbUsp->addItems({QStringLiteral("Čísla faktúry (var. symb.)"), QStringLiteral("Čísla partnera a čísla faktúry"),
                    QStringLiteral("Dátumu vystavenia"), QStringLiteral("Čísla partnera a dátumu vystavenia"),
                    QString::fromUtf8(strana.sKniha), QStringLiteral("Názvu partnera a dátumu vystavenia")});
  g->addWidget(new QLabel(QStringLiteral("Usporiadať podľa:"), PanelClient), 2, 0);
  g->addWidget(cmbUsp, 3, 0);
  auto* pDatumy = new QWidget(PanelClient);
  // This row has to be built before the object names are set below, since it is what fills edtOd
  // and edtDo.
  TSYS_FormLayout(pDatumy, tblParam)
      .Row("Obdobie od:", Date(QStringLiteral("DATUM_OD")).Do(edtOd), "do:", Date(QStringLiteral("DATUM_DO")).Do(edtDo));
  edtOd->setObjectName(QStringLiteral("edt%1_Od").arg(sPrefix));
  edtDo->setObjectName(QStringLiteral("edt%1_Do").arg(sPrefix));
  g->addWidget(pDatumy, 4, 0);
  chkUhrada = new QCheckBox(QStringLiteral("zohľadniť aj pri dátume úhrady"), PanelClient);
  chkUhrada->setObjectName(meno("chk", "Uhrada"));
  chkZalohy = new QCheckBox(QStringLiteral("zaradiť aj zálohy do zostavy"), PanelClient);
  chkZalohy->setObjectName(meno("chk", "Zalohy"));
  g->addWidget(chkUhrada, 5, 0);
  g->addWidget(chkZalohy, 6, 0);
  g->setRowStretch(7, 1);
  // One row per currency and band of days overdue, both ends included, with the sums of neuhr_suma
  // and neuhr_suma_cm.
  tblPoLehote.AddField(QStringLiteral("MENA"), TFieldType::String, 3);
  tblPoLehote.AddField(QStringLiteral("SUMATM"), TFieldType::Currency);
  tblPoLehote.AddField(QStringLiteral("SUMACM"), TFieldType::Currency);
  tblPoLehote.AddField(QStringLiteral("MESK_OD"), TFieldType::Integer);
  tblPoLehote.AddField(QStringLiteral("MESK_DO"), TFieldType::Integer);
  tblPoLehote.CreateDataSet();
}

bool TREP_StavFakturForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  try {
    cmbZostava->setCurrentIndex(nNeuhradene);
    cmbUsp->setCurrentIndex(0);
    const QDate prvy = polozky.PrvyDatum();
    tblParam.Edit();
    // With no valid first date the field stays null, and FBeforeOK then refuses to go on until the
    // user enters one.
    tblParam.FieldByName("DATUM_OD").SetValue(prvy.isValid() ? QVariant(prvy.startOfDay()) : QVariant());
    tblParam.FieldByName("DATUM_DO").SetAsDateTime(SYS_Global->GetCurDate().startOfDay());
    tblParam.Post();
    chkUhrada->setChecked(true);
    chkZalohy->setChecked(true);
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri inicializácií okna !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TREP_StavFakturForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  // Set after the base call so that it replaces whatever left margin the base gave.
  npVlavo = 7;
  return true;
}

void TREP_StavFakturForm::VFocus() {
  TREP_ParamForm::VFocus();
  cmbZostava->setFocus();
}

QDate TREP_StavFakturForm::Od() const { return tblParam.FieldByName("DATUM_OD").AsDate(); }
QDate TREP_StavFakturForm::Do() const { return tblParam.FieldByName("DATUM_DO").AsDate(); }

bool TREP_StavFakturForm::FBeforeOK() {
  if (!TREP_ParamForm::FBeforeOK())
    return false;
  // Checked in order, stopping at the first missing date, which gets the message and the focus.
  for (const auto& [d, sSprava, pEditor] : {std::tuple{Od(), "Dátum od je povinný údaj !", edtOd},
                                            std::tuple{Do(), "Dátum do je povinný údaj !", edtDo}})
    if (!d.isValid()) {
      SYS_Error->SetFail(QString::fromUtf8(sSprava));
      VSetFocus(pEditor);
      return false;
    }
  return true;
}

std::unique_ptr<TSYS_DataSet> TREP_StavFakturForm::Data() const {
  // The bounds turn index -1, nothing selected, into the first entry. The user's filter is
  // appended straight after the selection's fragment, which is why the fragments end with a space.
  return polozky.Doklady(Od(), Do(), Uzavierka(), chkZalohy->isChecked(),
                         QLatin1String(aStavy[qBound(0, cmbZostava->currentIndex(), 4)]) +
                             (SYS_FilterForm ? SYS_FilterForm->GetFilterString() : QString()),
                         QLatin1String(aPoradia[qBound(0, cmbUsp->currentIndex(), 5)]));
}

std::unique_ptr<TSYS_DataSet> TREP_StavFakturForm::Detail(TSYS_DataSet& master) const {
  return polozky.Uhrady(master, Uzavierka());
}

// An unticked box gives an invalid date. Data and Detail both take the cutoff from here, so
// documents and their payments are asked for on the same terms.
QDate TREP_StavFakturForm::Uzavierka() const { return chkUhrada->isChecked() ? Do() : QDate(); }

// Sorts overdue amounts into bands by currency. Bounds 1, 31, 61 and two empty ones give the bands
// 61 to 9998, 31 to 60 and 1 to 30; a document 45 days overdue is added to the middle one.
void TREP_StavFakturForm::NapocetPoLehote(TSYS_DataSet& master) {
  try {
    QList<int> aHranice;
    for (int k = 1; k <= 5; ++k) {
      const QString s = SYS_Global->GetLokalVar(QStringLiteral("POLEHOTE%1").arg(k)).trimmed();
      aHranice << (s.isEmpty() ? 9999 : Hranica(s));
    }
    // A sixth bound closes the band of the fifth, as each band ends one day before the next bound.
    aHranice << 9999;
    TSYS_Field& mena = master.FieldByName("mena_refer");
    TSYS_Field& dni = master.FieldByName("po_splatnosti");
    TSYS_Field& suma = master.FieldByName("neuhr_suma");
    TSYS_Field& sumaCm = master.FieldByName("neuhr_suma_cm");
    for (master.First(); !master.Eof(); master.Next()) {
      const QString sMena = mena.AsString();
      // Bands are added at a currency's first document, even one not overdue, so a currency may
      // appear with zero sums.
      if (!tblPoLehote.Locate(QStringLiteral("MENA"), sMena, TLocateOptions()))
        // A currency's bands from the highest to the lowest.
        for (int k = 4; k >= 0; --k)
          if (aHranice[k] != 9999) {
            tblPoLehote.Append();
            tblPoLehote.FieldByName("MENA").SetAsString(sMena);
            tblPoLehote.FieldByName("SUMATM").SetAsCurrency(Currency());
            tblPoLehote.FieldByName("SUMACM").SetAsCurrency(Currency());
            tblPoLehote.FieldByName("MESK_OD").SetAsInteger(aHranice[k]);
            tblPoLehote.FieldByName("MESK_DO").SetAsInteger(aHranice[k + 1] - 1);
            tblPoLehote.Post();
          }
      const int nDni = dni.AsInteger();
      if (dni.IsNull() || nDni <= 0)
        continue;
      // Overlapping bands (a bound in the middle left empty) each take the amount.
      for (tblPoLehote.First(); !tblPoLehote.Eof(); tblPoLehote.Next())
        if (tblPoLehote.FieldByName("MENA").AsString() == sMena && tblPoLehote.FieldByName("MESK_OD").AsInteger() <= nDni &&
            nDni <= tblPoLehote.FieldByName("MESK_DO").AsInteger()) {
          tblPoLehote.Edit();
          tblPoLehote.FieldByName("SUMATM").SetAsCurrency(tblPoLehote.FieldByName("SUMATM").AsCurrency() + suma.AsCurrency());
          tblPoLehote.FieldByName("SUMACM").SetAsCurrency(tblPoLehote.FieldByName("SUMACM").AsCurrency() +
                                                          sumaCm.AsCurrency());
          tblPoLehote.Post();
        }
    }
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri nápočte neuhradenej sumy po lehote splatnosti ! \r\r") +
                       ExceptionText(std::current_exception()));
    // Drops half-finished sums, so after an error the report goes on with no bands.
    tblPoLehote.Close();
    tblPoLehote.CreateDataSet();
  }
  // The loop left the dataset at its end; the template has to start from the first document.
  master.First();
}

void TREP_StavFakturForm::Premenne(TSYS_Report& report) const {
  const int nStav = cmbZostava->currentIndex(), nUsp = cmbUsp->currentIndex();
  const bool bPoSplatnosti = nStav == nNeuhradenePoSplatnosti || nStav == nVsetkyPoSplatnosti;
  auto datum = [](const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); };
  report.SetVariable(QStringLiteral("FILTERSTRING"), SYS_FilterForm ? SYS_FilterForm->GetPrintString() : QString());
  report.SetVariable(QStringLiteral("TM"), SYS_Global->GetHlavnaMena());
  // Set to 1 for the orders that sort by partner ahead of date and document.
  report.SetVariable(QStringLiteral("PARTNER"), nUsp == 1 || nUsp == 3 || nUsp == 5 ? 1 : 0);
  report.SetVariable(QStringLiteral("OMESK"), bPoSplatnosti ? 1 : 0);
  report.SetVariable(QStringLiteral("ODDO"), cmbZostava->currentText() + QStringLiteral(" od: ") + datum(Od()) +
                                                 QStringLiteral(" do: ") + datum(Do()) +
                                                 (chkZalohy->isChecked() ? QString() : QStringLiteral("  (bez záloh)")));
  report.SetVariable(QStringLiteral("DATUM_DO"), datum(Do()));
  // The bands' page only for the selections after the due date.
  if (TSYS_ReportPage* p = report.FindPage(QStringLiteral("PoLehotePage")))
    p->Visible = bPoSplatnosti;
}

bool TREP_StavFakturForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Declared outside the callback because the report receives bare pointers; the datasets must
  // outlive the callback and last until the report call returns.
  std::unique_ptr<TSYS_DataSet> pData, pDetail;
  // Emptied before each run, otherwise a second run would find the old bands and add to their
  // sums.
  tblPoLehote.Close();
  tblPoLehote.CreateDataSet();
  ZobrazZostavuDat(QLatin1String(strana.sSablona), [&](TSYS_Report& report) {
    pData = Data();
    pDetail = Detail(*pData);
    const int nStav = cmbZostava->currentIndex();
    // For other selections the table stays empty, and Premenne hides its page by the same
    // condition.
    if (nStav == nNeuhradenePoSplatnosti || nStav == nVsetkyPoSplatnosti)
      NapocetPoLehote(*pData);
    report.SetDataSet(QStringLiteral("Master Data"), pData.get());
    report.SetDataSet(QStringLiteral("Detail Data"), pDetail.get());
    report.SetDataSet(QStringLiteral("PoLehote Data"), &tblPoLehote);
    Premenne(report);
  });
  return true;
}
