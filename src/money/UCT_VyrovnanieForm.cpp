/*
 * Lays out the header editors of a document with a code, date, state, text and read-only total,
 * and narrows the pick of the line's paired document. A pick passes through three hooks:
 * BeforeCiselnik builds the filter from the current line, AfterCiselnik hands the chosen number to
 * the record, and AfterClearCiselnik lets the record drop it. Each hook runs the base form's step
 * first. The form itself writes no field; that is left to TUCT_VyrovnanieZaznam.
 */
#include "money/UCT_VyrovnanieForm.h"

#include "money/UCT_VyrovnanieZaznam.h"
#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_SqlText.h"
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

// The cast is unchecked and holds because the constructor accepts no other record type.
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
  // The direction picks both the offered classes and the header table searched below, so the two
  // choices must change together.
  SetFilterTrieda(bPohladavky ? QList<int>{31, 34, 36} : QList<int>{32, 35, 37});
  const QString sSymbol = Polozka.FieldByName(QStringLiteral("parznak")).AsString().trimmed();
  const int nPartner = Polozka.FieldByName(QStringLiteral("partner")).AsInteger();
  QString sPodmienky;
  TSYS_Params params;
  // A blank symbol or a partner of 0 adds no condition. The symbol matches anywhere, so 123 also
  // finds 91234; it is escaped so that % and _ in it count as plain characters.
  if (!sSymbol.isEmpty()) {
    sPodmienky += QStringLiteral(" AND h.parznak LIKE :par_symbol ESCAPE '\\'");
    params.Set(QStringLiteral("par_symbol"), QLatin1Char('%') + EscapeLike(sSymbol) + QLatin1Char('%'));
  }
  if (nPartner > 0) {
    sPodmienky += QStringLiteral(" AND h.partner = :par_partner");
    params.Set(QStringLiteral("par_partner"), nPartner);
  }
  // Only the value N hides settled documents. A null remainder counts as 0 and is hidden with
  // them.
  if (SYS_Global->GetLokalVar(QStringLiteral("ponukat_uhradene"), SYS_Global->sRok).trimmed() == QLatin1String("N"))
    sPodmienky += QStringLiteral(" AND coalesce(h.neuhr_suma_cm, 0) <> 0");
  // The table is one of the two invoice headers, never typed text.
  AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 h WHERE h.cislo_subjektu = subjekty.cislo_subjektu%2)")
                        .arg(bPohladavky ? QStringLiteral("ksz.pohladavky_hlavicka") : QStringLiteral("ksz.zavazky_hlavicka"),
                             sPodmienky),
                    params);
  return true;
}

void TUCT_VyrovnanieForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  if (nCS > 0 && Je(sField, "parovy"))
    Vyrovnanie().VyberParovy(nCS);
}

void TUCT_VyrovnanieForm::AfterClearCiselnik(const QString& sField) {
  TSYS_DokladUctForm::AfterClearCiselnik(sField);
  if (Je(sField, "parovy"))
    Vyrovnanie().ZrusParovy();
}
