/*
 * Shows the open liabilities of one currency in a grid and converts a chosen row into a payee row
 * of a payment order. The constructor fixes the query, the display formats and the columns but
 * opens nothing; FInit reads the currency from the first marked order and opens the query with it.
 * Riadok, Trieda and Riadky then read the open QData by row number, so a row number from Riadky
 * holds only until QData is opened again.
 */
#include "money/orders/FNC_VyberZavazkovForm.h"

#include "money/orders/SLU_PrikazyZaznam.h"
#include "money/orders/SLU_RiadokPrikazu.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The liabilities still to be paid in currency :mena of the working year :rok and
// before: the document, its partner and currency, and the class of its folder.
const char* const sZavazky =
    "SELECT h.cislo_subjektu, h.parznak, s.refer, s.nazov, h.partner, p.nazov AS partner_nazov, h.suma_cm, "
    "h.neuhr_suma_cm, m.refer AS mena_refer, h.p_ucet, h.p_kod_b, h.p_iban, h.konst_sym, h.spec_sym, h.d_prikazu, "
    "h.d_splatnosti, z.trieda\n"
    "FROM ksz.zavazky_hlavicka h\n"
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu\n"
    "  JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka\n"
    "  LEFT OUTER JOIN ksz.subjekty p ON p.cislo_subjektu = h.partner\n"
    "  LEFT OUTER JOIN ksz.subjekty m ON m.cislo_subjektu = h.mena\n"
    "WHERE coalesce(h.neuhr_suma_cm, 0) > 0 AND s.rok <= :rok AND h.mena = :mena\n"
    "ORDER BY h.parznak, h.cislo_subjektu";

} // namespace

// SYS_ConnectionForm is tested because the address of a member may not be taken through a null
// pointer; without the form QData is built with a null connection.
TFNC_VyberZavazkovForm::TFNC_VyberZavazkovForm()
    : QData(SYS_ConnectionForm ? &SYS_ConnectionForm->SQLConnect : nullptr, QStringLiteral("QData")) {
  setObjectName(QStringLiteral("FNC_VyberZavazkovForm"));
  setWindowTitle(QStringLiteral("Výber záväzkov do príkazu"));
  btnCancel->setText(QStringLiteral("Skonči"));
  QData.SQL = QString::fromUtf8(sZavazky).split(QLatin1Char('\n'));
  // The handler works on the data set it is handed and captures nothing, so it holds no pointer to
  // the form.
  QData.AfterOpen = [](TSYS_DataSet& ds) {
    for (const char* s : {"suma_cm", "neuhr_suma_cm"})
      ds.FieldByName(s).DisplayFormat = QStringLiteral(",0.00");
    for (const char* s : {"d_prikazu", "d_splatnosti"})
      ds.FieldByName(s).DisplayFormat = QStringLiteral("dd.mm.yyyy");
  };
  DevGrid = new TSYS_Grid(PanelClient);
  DevGrid->setObjectName(QStringLiteral("DevGrid"));
  DevGrid->SetDataSet(&QData);
  // The key is a column of the grid but hidden; the user recognises the document by its symbol and
  // reference.
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
  DevGrid->AddColumn(QStringLiteral("parznak"), QStringLiteral("Var. symbol"), 90);
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Doklad"), 90);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Text do knihy"), 180);
  DevGrid->AddColumn(QStringLiteral("partner_nazov"), QStringLiteral("Obchodný partner"), 170);
  DevGrid->AddColumn(QStringLiteral("suma_cm"), QStringLiteral("Suma faktúry"), 90);
  DevGrid->AddColumn(QStringLiteral("neuhr_suma_cm"), QStringLiteral("Dľžná suma"), 90);
  DevGrid->AddColumn(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 45);
  DevGrid->AddColumn(QStringLiteral("d_prikazu"), QStringLiteral("Dátum príkazu"), 95);
  DevGrid->AddColumn(QStringLiteral("d_splatnosti"), QStringLiteral("Dátum splatnosti"), 105);
  auto* pLayout = new QVBoxLayout(PanelClient);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->addWidget(DevGrid);
  resize(960, 480);
}

bool TFNC_VyberZavazkovForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    // value(0) gives 0 for an empty list, so an empty selection and a number that is not positive
    // end in the same message.
    const int nPrikaz = aSubjekty.value(0);
    if (nPrikaz <= 0)
      throw EKolmar(QStringLiteral("Nie je označený žiadny platobný príkaz !"));
    const qint64 nMena = GetTriedaVarI(TSLU_PrikazyZaznam::nTrieda, nPrikaz, QStringLiteral("mena"));
    // A failed read shows in SYS_Error, not in the returned number. It is tested before nMena,
    // otherwise a read error would be reported as a currency nobody entered.
    if (SYS_Error->Failed())
      throw EKolmar(QStringLiteral("Menu príkazu sa nepodarilo načítať !"));
    if (nMena < 1)
      throw EKolmar(QStringLiteral("Mena príkazu nie je zadaná !"));
    // Closed before the parameters change, so that a repeated FInit runs the query for the new
    // currency instead of keeping the rows of the last one.
    QData.Close();
    QData.SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
    QData.SetParam(QStringLiteral("mena"), nMena);
    QData.Open();
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri inicializácií funkcie !"), ExceptionText(std::current_exception())));
    return false;
  }
}

TSLU_RiadokPrikazu TFNC_VyberZavazkovForm::Riadok(int nRow) const {
  const auto hodnota = [&](const char* s) { return QData.RowValue(nRow, QData.FieldByName(s).Index()); };
  const auto text = [&](const char* s) { return hodnota(s).toString().trimmed(); };
  TSLU_RiadokPrikazu r;
  // Values are found by column name, so the order of the SELECT list may change, but renaming a
  // column there must be repeated here.
  r.nFaktura = hodnota("cislo_subjektu").toInt();
  r.sNazovPrijemcu = text("partner_nazov");
  r.sUcetPrijemcu = text("p_ucet");
  r.nKodBankyPrijemcu = hodnota("p_kod_b").toInt();
  r.sIBANPrijemcu = text("p_iban");
  // The remainder is paid, not the invoice total: suma_cm 100.00 with neuhr_suma_cm 60.00 gives a
  // payee row of 60.00.
  r.nSuma = hodnota("neuhr_suma_cm").value<Currency>();
  r.sVarsym = text("parznak");
  r.nKonsym = hodnota("konst_sym").toInt();
  r.sSpecsym = text("spec_sym");
  r.sPopis = text("nazov");
  return r;
}

int TFNC_VyberZavazkovForm::Trieda(int nRow) const {
  return QData.RowValue(nRow, QData.FieldByName(QStringLiteral("trieda")).Index()).toInt();
}

// Maps the document number to the zero-based row that Riadok and Trieda expect. The column index
// is looked up once, before the loop. Should a number occur twice, insert replaces the earlier row
// and the last one counts.
QHash<int, int> TFNC_VyberZavazkovForm::Riadky() const {
  QHash<int, int> a;
  const int nPole = QData.FieldByName(QStringLiteral("cislo_subjektu")).Index();
  a.reserve(QData.RecordCount());
  for (int i = 0; i < QData.RecordCount(); ++i)
    a.insert(QData.RowValue(i, nPole).toInt(), i);
  return a;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_VyberZavazkovForm);
