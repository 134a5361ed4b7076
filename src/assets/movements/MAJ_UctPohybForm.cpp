/*
 * Edits a posting rule: a movement kind, a department and a debit and credit account for each of
 * four items. Choosing or clearing the kind ends in NastavPolozky, which shows the items, empties
 * the accounts without an item and then has OtvorUcty open or close the lookups. FRezim calls
 * OtvorUcty as well, so a change of mode sets them anew.
 */
#include "assets/movements/MAJ_UctPohybForm.h"

#include "assets/movements/MAJ_UctPohybZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMAJ_UctPohybForm::TMAJ_UctPohybForm() : TSYS_SubjektForm(nullptr, std::make_unique<TMAJ_UctPohybZaznam>()) {
  setObjectName(QStringLiteral("MAJ_UctPohybForm"));
  setWindowTitle(QStringLiteral("Účtovanie pohybov"));
  TSYS_FormLayout l(tsMain, Hlavicka, &ZaznamHlavicky);
  l.Row("Pohyb:", Lookup("maj_pohyb_refer").Do(DBMaj_pohyb_refer), Lookup("maj_pohyb_nazov"))
      .Row("Odbor:", Lookup("maj_odbor_refer"), Lookup("maj_odbor_nazov"));
  for (int i = 1; i <= 4; ++i) {
    TSYS_ButtonEdit *pMd = nullptr, *pDal = nullptr;
    const QByteArray sMd = (TMAJ_UctPohybZaznam::UcetPolozky(i, true) + QStringLiteral("_refer")).toLatin1();
    const QByteArray sDal = (TMAJ_UctPohybZaznam::UcetPolozky(i, false) + QStringLiteral("_refer")).toLatin1();
    l.Row(QStringLiteral("%1. položka:").arg(i), Combo(QStringLiteral("polozka%1").arg(i)).ReadOnly())
        .Row("MD:", Lookup(QString::fromLatin1(sMd)).Do(pMd), "DAL:", Lookup(QString::fromLatin1(sDal)).Do(pDal));
    // Do fills the two pointers while the row is built, so they are collected only after it.
    aUcty << pMd << pDal;
  }
  FormCreate();
  // The items are the kind's, shown in bold.
  for (int i = 1; i <= 4; ++i)
    if (QWidget* p = findChild<QWidget*>(QStringLiteral("polozka%1").arg(i))) {
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
    }
}

// The first item decides for all eight lookups: a kind with items 1 and 3 opens the accounts of
// item 2 too.
void TMAJ_UctPohybForm::OtvorUcty() {
  const bool bOtvorene =
      Hlavicka.Active() && !Hlavicka.FieldByName(QStringLiteral("polozka1")).AsString().trimmed().isEmpty();
  for (TSYS_ButtonEdit* p : aUcty)
    bOtvorene ? EnableCiselnik(p) : DisableCiselnik(p);
}

bool TMAJ_UctPohybForm::FRezim(const QString& sRezim) {
  (void)sRezim;
  OtvorUcty();
  return true;
}

// Takes the codes in item order; value() gives an empty text past the end, so an empty list clears
// all four items and their accounts.
void TMAJ_UctPohybForm::NastavPolozky(const QStringList& aPolozky) {
  for (int i = 1; i <= 4; ++i) {
    const QString sPolozka = aPolozky.value(i - 1);
    // The item fields come from a subquery over the stored kind, so a newly chosen kind is shown
    // only because its codes are written here.
    Hlavicka.FieldByName(QStringLiteral("polozka%1").arg(i)).SetAsString(sPolozka);
    // FKontrola skips empty items, so an account left here would be saved unnoticed. With only
    // item 1 present, the six accounts of items 2 to 4 are cleared.
    if (sPolozka.isEmpty())
      for (bool bMd : {true, false})
        SetOdkaz(Hlavicka, TMAJ_UctPohybZaznam::UcetPolozky(i, bMd), 0);
  }
  // Comes after the loop, because OtvorUcty reads the new polozka1.
  OtvorUcty();
}

void TMAJ_UctPohybForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_SubjektForm::AfterCiselnik(sField, nCS);
  if (sField != QLatin1String("maj_pohyb"))
    return;
  try {
    // The codes are read before any field is touched; a failed read is reported and NastavPolozky
    // does not run.
    NastavPolozky(TMAJ_UctPohybZaznam::PolozkyPohybu(*Hlavicka.Connection(), nCS));
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri načítaní údajov pohybu, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
  }
}

void TMAJ_UctPohybForm::AfterClearCiselnik(const QString& sField) {
  TSYS_SubjektForm::AfterClearCiselnik(sField);
  if (sField == QLatin1String("maj_pohyb"))
    NastavPolozky({});
}

void TMAJ_UctPohybForm::VFocus() { DBMaj_pohyb_refer->setFocus(); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMAJ_UctPohybForm);
