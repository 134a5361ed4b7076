/*
 * Lays out the page of a production code and ties the leaving of its fields to the record's rules,
 * which act only while a new code is entered.
 */
#include "assets/cards/MAJ_KpForm.h"

#include "assets/cards/MAJ_KpZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMAJ_KpForm::TMAJ_KpForm() : TMAJ_KlasifikaciaForm(std::make_unique<TMAJ_KpZaznam>()) {
  setObjectName(QStringLiteral("MAJ_KpForm"));
  setWindowTitle(QStringLiteral("Kódy produkcie"));
  TSYS_DBEdit* pKpStary = nullptr;
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Položka:", Edit("polozka").Dlzka(4).Do(DBPolozka))
      .Row("Plný názov kódu produkcie:", Memo("popis"))
      .Row("Kód produkcie:", Edit("refer").Dlzka(6).Do(DBRefer), "Názov:", Edit("nazov").Dlzka(50).Do(DBNazov));
  // Has to stand between the two layouts: the box goes below the rows laid out so far, and the
  // validity rows follow it.
  SkupinaDanovychUdajov(tsMain);
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Platnosť od:", Edit("platnost_od").ReadOnly(), "do:", Edit("platnost_do").ReadOnly())
      .Row("Starý KP (prevod):", Edit("kp_stary").Dlzka(6).Skryty().Do(pKpStary));
  // The item and the codes are typed and shown with their dots, stored without.
  DBPolozka->SetMaska(QStringLiteral("0.00.0"));
  // The masks need the editors that Do() stored while the rows were built, so they cannot be set
  // earlier.
  DBRefer->SetMaska(QStringLiteral("00.00.00"));
  pKpStary->SetMaska(QStringLiteral("00.00.00"));
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("polozka"), this, [this] { DBPolozkaExit(); });
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("refer"), this, [this] { DBReferExit(); });
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("kp_stary"), this, [this] { DBReferExit(); });
  FormCreate();
}

// The state is asked only of an active data set.
bool TMAJ_KpForm::Vklada() const { return Hlavicka.Active() && Hlavicka.State() == TDataSetState::Insert; }

// The cast holds because the constructor hands the base a TMAJ_KpZaznam.
TMAJ_KpZaznam& TMAJ_KpForm::Kp() { return static_cast<TMAJ_KpZaznam&>(Zaznam()); }

void TMAJ_KpForm::DBPolozkaExit() {
  if (Vklada())
    Kp().DoplnPolozku();
}

void TMAJ_KpForm::DBReferExit() {
  if (!Vklada())
    return;
  // An empty text means the code is in order. An error is only reported; the value stays as typed.
  const QString sChyba = TMAJ_KpZaznam::ChybaKodu(Hlavicka.FieldByName(QStringLiteral("refer")).AsString().trimmed());
  if (!sChyba.isEmpty())
    SYS_Error->SetFail(sChyba);
}

void TMAJ_KpForm::VFocus() { DBPolozka->setFocus(); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMAJ_KpForm);
