/*
 * Builds the header editors over a record made by the derived form and ties the lookup of the
 * paired document to that record. Before the lookup opens, it is narrowed by class, symbol and
 * partner; after a pick or a clearing, the record takes over or drops the pairing. The derived
 * form is asked for the side at each opening, so its answer may differ from line to line. In the
 * three lookup handlers the base runs first.
 */
#include "money/settlements/UCT_VyrovnanieForm.h"

#include "money/UCT_PenaznyForm.h"
#include "money/settlements/UCT_VyrovnanieZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

namespace {
bool Je(const QString& sField, const char* sNazov) { return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0; }
} // namespace

TUCT_VyrovnanieForm::TUCT_VyrovnanieForm(const char* sObjekt, const char* sNazov,
                                         std::unique_ptr<TUCT_VyrovnanieZaznam> pZaznam)
    : TSYS_DokladUctForm(nullptr, std::move(pZaznam)) {
  setObjectName(QString::fromLatin1(sObjekt));
  setWindowTitle(QString::fromUtf8(sNazov));
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Doklad:", Edit("refer").Dlzka(30).Do(DBRefer), "Dátum:", Date("datum").Do(DBDatum), "Stav:",
           Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly().Do(DBStav))
      .Row("Text:", Edit("nazov").Dlzka(50).Do(DBNazov), "Suma:", Calc("suma").ReadOnly().Do(DBSuma));
  DBStav->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  DBSuma->setStyleSheet(QStringLiteral("font-weight: bold;"));
}

// The unchecked cast holds because the constructor accepts no other kind of record.
TUCT_VyrovnanieZaznam& TUCT_VyrovnanieForm::Vyrovnanie() { return static_cast<TUCT_VyrovnanieZaznam&>(Zaznam()); }

bool TUCT_VyrovnanieForm::Edituje() const {
  return Polozka.State() == TDataSetState::Edit || Polozka.State() == TDataSetState::Insert;
}

bool TUCT_VyrovnanieForm::FCanEdit(bool bPolozka) {
  return StrazRozuctovaneho(bPolozka);
}

bool TUCT_VyrovnanieForm::FRezim(const QString& sRezim) {
  if (sRezim == QLatin1String("B"))
    DBDatum->setEnabled(Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R"));
  else if (sRezim == QLatin1String("I"))
    DBDatum->setEnabled(true);
  return true;
}

void TUCT_VyrovnanieForm::VFocus() { VSetFocus(DBRefer); }

bool TUCT_VyrovnanieForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  if (!Je(sField, "parovy"))
    return true;
  SetPredchadzajuce();
  const bool bPohladavky = PlatiPohladavku();
  // The first list is the same set of classes that the posting treats as receivables; a class
  // added here must be added there too.
  SetFilterTrieda(bPohladavky ? QList<int>{31, 34, 36} : QList<int>{32, 35, 37});
  // Symbol and partner are read from the current line at the moment of opening, so what was
  // entered before narrows the choice.
  const auto [sFilter, params] = TUCT_PenaznyForm::FilterParovych(
      bPohladavky, Polozka.FieldByName(QStringLiteral("parznak")).AsString().trimmed(),
      Polozka.FieldByName(QStringLiteral("partner")).AsInteger());
  AddFilterCiselnik(sFilter, params);
  return true;
}

void TUCT_VyrovnanieForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  // A number of 0 or less is no pick and leaves the line alone; dropping a pairing goes through
  // AfterClearCiselnik.
  if (nCS > 0 && Je(sField, "parovy"))
    Vyrovnanie().VyberParovy(nCS);
}

void TUCT_VyrovnanieForm::AfterClearCiselnik(const QString& sField) {
  TSYS_DokladUctForm::AfterClearCiselnik(sField);
  if (Je(sField, "parovy"))
    Vyrovnanie().ZrusParovy();
}
