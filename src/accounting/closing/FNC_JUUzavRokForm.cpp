/*
 * Guards the start of the single-entry year closing in two stages. FInit refuses to open the
 * dialog when the state of the previous or the working year does not allow it, and leaves the
 * reason in SYS_Error. FBeforeOK then puts its questions one after another, and the first refusal
 * stops the rest.
 */
#include "accounting/closing/FNC_JUUzavRokForm.h"

#include "accounting/closing/UCT_ZalohaPredUzavierkou.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

namespace {
// Any answer other than Yes counts as a refusal.
bool Ano(const QString& sOtazka) { return SYS_Prompter().Question(sOtazka) == TAnswer::Yes; }
} // namespace

TFNC_JUUzavRokForm::TFNC_JUUzavRokForm() {
  setObjectName(QStringLiteral("FNC_JUUzavRokForm"));
  setWindowTitle(QStringLiteral("Ročná uzávierka"));
  // The box shows the field's text against its own "1" and "0", so the field holds them.
  tblParams.AddField(QStringLiteral("VYMAZAT_KARTY"), TFieldType::String, 1);
  TSYS_FormLayout(PanelClient, tblParams)
      .Row(Check(QStringLiteral("VYMAZAT_KARTY"), QStringLiteral("vymazať skladové karty s nulovým stavm"))
               .Hodnoty(QStringLiteral("1"), QStringLiteral("0")));
}

bool TFNC_JUUzavRokForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // Set at each opening, so the cards are kept unless the user ticks the box this time.
  tblParams.FieldByName(QStringLiteral("VYMAZAT_KARTY")).SetAsString(QStringLiteral("0"));
  // A first year has no closing row before it and passes by the defaults.
  const int nPredch = SYS_Global->sRok.toInt() - 1;
  // Both marks are required: with sRok "2026", the year 2025 must have UZAVRETY "A" and FAKTURY
  // "N".
  if (SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY"), nPredch) != QLatin1String("A") ||
      SYS_Global->GetUzavVar(QStringLiteral("FAKTURY"), nPredch) != QLatin1String("N")) {
    SYS_Error->SetFail(QStringLiteral("Ročná uzávierka predchádzajúceho roka nie je dokončená !"));
    return false;
  }
  // An empty or unreadable step converts to 0 and counts as not started. Steps up to 7 open the
  // dialog, so a closing left halfway can be entered again; from 8 on the year is closed.
  nKrok = SYS_Global->GetUzavVar(QStringLiteral("KROK")).toInt();
  if (nKrok > 7) {
    SYS_Error->SetFail(QStringLiteral("Rok je uzavretý, vykonanie ročnej uzávierky nie je povolené !"));
    return false;
  }
  return true;
}

bool TFNC_JUUzavRokForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  // The fixed assets come with the bookkeeping modules; payroll has its own switch.
  const auto pouziva = [](const QString& sModul) { return SYS_Global->GetGlobalVar(sModul) == QLatin1String("1"); };
  // The question is the last operand, so it appears just when a bookkeeping module is in use and
  // MAJETOK is not "A".
  if ((pouziva(SYS_Global->sgJU) || pouziva(SYS_Global->sgPU)) &&
      SYS_Global->GetUzavVar(QStringLiteral("MAJETOK")) != QLatin1String("A") &&
      !Ano(QStringLiteral("POZOR !!!\r\rAktuálny rok modulu MAJETOK ešte nie je uzavretý, pravdepodobne nie sú "
                          "zaúčtované ani daňové odpisy.\r\rPokračovať v ročnej uzávierke ? !")))
    return false;
  if (pouziva(SYS_Global->sgMzdy) &&
      SYS_Global->GetUzavVar(QStringLiteral("MZDY")) != QLatin1String("A") &&
      !Ano(QStringLiteral("POZOR !!!\r\rAktuálny rok modulu MZDY ešte nie je uzavretý, pokračovať v ročnej uzávierke ? !")))
    return false;
  if (!Ano(QStringLiteral("POZOR !!!\r\rSkutočne chcete vykonať ročnú uzávierku ? !")))
    return false;
  // The backup comes last, so that none is made for a closing the user has declined; its result
  // decides whether the closing goes on.
  return ZalohaPredUzavierkou();
}


KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_JUUzavRokForm);
