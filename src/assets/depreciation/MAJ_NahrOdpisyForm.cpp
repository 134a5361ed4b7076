/*
 * Lets the user type a card's depreciation for the years before the working year, held in the
 * in-memory table tblOdpisy. The constructor defines the table, hangs its insert and post handlers
 * on it and binds the editors. Nacitaj then fills it from ksz.maj_odpisy, and Enter adds the modal
 * window. Nothing here writes to the database: the rows stay in tblOdpisy for the caller. The
 * limits and the price passed to Nacitaj are shared state, read later by the handlers, so it has
 * to run before rows are inserted or posted.
 */
#include "assets/depreciation/MAJ_NahrOdpisyForm.h"

#include "assets/depreciation/MAJ_OdpisyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/WLookupEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>

using namespace SYS_Layout;

namespace {

// The captions and messages carry Slovak diacritics, so the literal's bytes are decoded as UTF-8.
QString S(const char* s) { return QString::fromUtf8(s); }


} // namespace

TMAJ_NahrOdpisyForm::TMAJ_NahrOdpisyForm(QWidget* pParent)
    : TSYS_RiadkyForm(pParent), tblOdpisy(nullptr, QStringLiteral("tblOdpisy")) {
  setObjectName(QStringLiteral("MAJ_NahrOdpisyForm"));
  setWindowTitle(S("Dodatočné nahrávanie odpisov pre predchádzajúce roky"));
  tblOdpisy.AddField(QStringLiteral("ROK_VYPOCTU"), TFieldType::Integer);
  for (const char* s : {"ZACCENA", "ODPIS", "KONCENA", "SADZBA", "U_ZACCENA", "U_ODPIS", "U_KONCENA"})
    tblOdpisy.AddField(S(s), TFieldType::Currency);
  tblOdpisy.AddField(QStringLiteral("U_POZN"), TFieldType::String, 50);
  tblOdpisy.CreateDataSet();
  for (const char* s : {"ZACCENA", "ODPIS", "KONCENA", "SADZBA", "U_ZACCENA", "U_ODPIS", "U_KONCENA"})
    tblOdpisy.FieldByName(S(s)).DisplayFormat = QStringLiteral(",0.00");
  // A new row starts at the card's price for both the tax and the accounting side. Rows loaded by
  // Nacitaj pass through here too, and their stored values then replace this default.
  tblOdpisy.AfterInsert = [this](TSYS_DataSet& t) {
    t.FieldByName(QStringLiteral("ZACCENA")).SetAsCurrency(nZaccena);
    t.FieldByName(QStringLiteral("U_ZACCENA")).SetAsCurrency(nZaccena);
  };
  // Runs before a row is posted, those appended by Nacitaj included; an exception from it stops
  // the post.
  tblOdpisy.BeforePost = [this](TSYS_DataSet&) { KontrolaRoka(); };

  const std::pair<const char*, const char*> aStlpce[] = {
      {"ROK_VYPOCTU", "Rok"},         {"ZACCENA", "Zač. cena"},         {"ODPIS", "Odpis"},
      {"KONCENA", "Kon. cena"},       {"SADZBA", "Sadzba"},             {"U_ZACCENA", "Zač. cena účt."},
      {"U_ODPIS", "Odpis účt."},      {"U_KONCENA", "Kon. cena účt."},  {"U_POZN", "Poznámky"}};
  for (const auto& [sPole, sNadpis] : aStlpce)
    Grid->AddColumn(S(sPole), S(sNadpis), 90);

  auto* pRiadok = new QHBoxLayout(MainPanel);
  auto* pRok = new QWidget(MainPanel);
  // Do hands the created editor back through the member pointer, which the focus and enabling code
  // below relies on.
  TSYS_FormLayout(pRok, tblOdpisy).Row("Rok:", Edit(QStringLiteral("ROK_VYPOCTU")).Do(DBRok_vypoctu));
  auto* pDanovy = new QGroupBox(S("Daňový odpis:"), MainPanel);
  TSYS_FormLayout(pDanovy, tblOdpisy)
      .Row("Začiatočná cena", Calc(QStringLiteral("ZACCENA")).Do(DBZaccena))
      .Row("Odpis", Calc(QStringLiteral("ODPIS")).Do(DBOdpis))
      .Row("Konečná cena", Calc(QStringLiteral("KONCENA")).Do(DBKoncena))
      .Row("Sadzba", Calc(QStringLiteral("SADZBA")).Do(DBSadzba));
  auto* pUctovny = new QGroupBox(S("Účtovný odpis:"), MainPanel);
  TSYS_FormLayout(pUctovny, tblOdpisy)
      .Row("Začiatočná cena", Calc(QStringLiteral("U_ZACCENA")).Do(DBU_zaccena))
      .Row("Odpis", Calc(QStringLiteral("U_ODPIS")).Do(DBU_Odpis))
      .Row("Konečná cena", Calc(QStringLiteral("U_KONCENA")).Do(DBU_koncena))
      .Row("Poznámky", Edit(QStringLiteral("U_POZN")).Do(DBU_pozn));
  pRiadok->addWidget(pRok, 0, Qt::AlignTop);
  pRiadok->addWidget(pDanovy);
  pRiadok->addWidget(pUctovny);
  // The closing price is recalculated when the cursor leaves the depreciation field, separately
  // for the tax and the accounting side. Changing the opening price alone does not trigger it.
  TSYS_FieldLink::OnLeave(tblOdpisy, QStringLiteral("ODPIS"), this, [this] { Zostatok("ZACCENA", "ODPIS", "KONCENA"); });
  TSYS_FieldLink::OnLeave(tblOdpisy, QStringLiteral("U_ODPIS"), this,
                          [this] { Zostatok("U_ZACCENA", "U_ODPIS", "U_KONCENA"); });
  HladajEdit->SetDataField(QStringLiteral("ROK_VYPOCTU"));
  SetDataSet(&tblOdpisy);
  resize(900, 480);
}

bool TMAJ_NahrOdpisyForm::Nacitaj(int npRokOd, int npRokDo, int npKarta, const Currency& npCena) {
  // Set before the first Append: AfterInsert reads nZaccena, and each Post checks the year against
  // nRokOd and nRokDo. With limits left from an earlier card, valid stored rows would be refused.
  nRokOd = npRokOd;
  nRokDo = npRokDo;
  nKarta = npKarta;
  nZaccena = npCena;
  // Drops the rows of an earlier call, so the table holds one card's years.
  tblOdpisy.CreateDataSet();
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT rok_vypoctu, zaccena, odpis, koncena, sadzba, u_zaccena, u_odpis, u_koncena, u_pozn "
                       "FROM ksz.maj_odpisy WHERE karta = :karta AND rok_vypoctu >= :od AND rok_vypoctu < :do "
                       "ORDER BY rok_vypoctu"),
        {{QStringLiteral("karta"), npKarta}, {QStringLiteral("od"), npRokOd}, {QStringLiteral("do"), npRokDo}});
    for (int i = 0; i < r.RowCount(); ++i) {
      tblOdpisy.Append();
      // Values are taken by position, so the SELECT must list its columns in the order of
      // aPoliaRoka.
      for (int j = 0; j < TMAJ_OdpisyZaznam::aPoliaRoka.size(); ++j)
        tblOdpisy.FieldByName(TMAJ_OdpisyZaznam::aPoliaRoka[j]).SetValue(r.Value(i, j));
      tblOdpisy.Post();
    }
  } catch (...) {
    // A failure halfway through leaves no partly loaded years behind.
    tblOdpisy.CreateDataSet();
    SYS_Error->SetFail(S("Chyba pri načítani odpisov !\r\rChybové hlásenie:\r") +
                       ExceptionText(std::current_exception()));
    return false;
  }
  // With no stored rows, the first one is prepared but not posted, so the user can go on filling
  // it in. Otherwise the cursor goes back from the last appended row to the earliest year.
  if (tblOdpisy.IsEmpty()) {
    tblOdpisy.Append();
    tblOdpisy.FieldByName(QStringLiteral("ROK_VYPOCTU")).SetAsInteger(npRokOd);
  } else {
    tblOdpisy.First();
  }
  // Set in both directions on each load: the accounting side can be edited unless the books are
  // single-entry.
  for (TSYS_DBCalcEdit* p : {DBU_zaccena, DBU_Odpis, DBU_koncena})
    p->setEnabled(!SYS_Global->IsJU());
  DBU_pozn->setEnabled(!SYS_Global->IsJU());
  return true;
}

// False means the load failed and the window was not opened. How the user closed the window does
// not affect the result.
bool TMAJ_NahrOdpisyForm::Enter(int npRokOd, int npRokDo, int npKarta, const Currency& npCena) {
  if (!Nacitaj(npRokOd, npRokDo, npKarta, npCena))
    return false;
  exec();
  return true;
}

void TMAJ_NahrOdpisyForm::KontrolaRoka() {
  const TSYS_Field& rok = tblOdpisy.FieldByName(QStringLiteral("ROK_VYPOCTU"));
  // An empty year counts as 0 and so gets the message that it is required, not a range message.
  // With limits 2020 and 2024, the year 2023 passes, while 2024 and 2019 are refused.
  const int n = rok.IsNull() ? 0 : rok.AsInteger();
  QString sChyba;
  if (n < 1)
    sChyba = S("Rok je povinný údaj !");
  else if (n >= nRokDo)
    sChyba = S("Rok musí byť menší ako %1 !").arg(nRokDo);
  else if (n < nRokOd)
    sChyba = S("Rok musí byť väčší alebo rovnaký ako %1 !").arg(nRokOd);
  if (sChyba.isEmpty())
    return;
  SYS_Prompter().Message(TMsgKind::Info, sChyba);
  DBRok_vypoctu->setFocus();
  throw EAbort();
}

void TMAJ_NahrOdpisyForm::Zostatok(const char* sZaciatok, const char* sOdpis, const char* sKoniec) {
  // Merely leaving the field while browsing must not change a row, so the result is written only
  // into one open for editing. An opening price of 1000.00 and depreciation of 250.00 give 750.00.
  if (tblOdpisy.State() != TDataSetState::Edit && tblOdpisy.State() != TDataSetState::Insert)
    return;
  tblOdpisy.FieldByName(S(sKoniec))
      .SetAsCurrency(tblOdpisy.FieldByName(S(sZaciatok)).AsCurrency() - tblOdpisy.FieldByName(S(sOdpis)).AsCurrency());
}

void TMAJ_NahrOdpisyForm::NavigatorClick(TNavAction nAction) {
  TSYS_RiadkyForm::NavigatorClick(nAction);
  // After a row is saved or abandoned, typing resumes at the opening price, the same place where
  // showEvent puts the focus.
  if (nAction == TNavAction::Post || nAction == TNavAction::Cancel)
    DBZaccena->setFocus();
}

void TMAJ_NahrOdpisyForm::showEvent(QShowEvent* e) {
  TSYS_RiadkyForm::showEvent(e);
  DBZaccena->setFocus();
}
