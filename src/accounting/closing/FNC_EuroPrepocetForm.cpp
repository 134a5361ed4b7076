/*
 * Builds the warning of the euro conversion with two account lookups under it, and steers what
 * those lookups offer. The constructor lays out the fields, FInit notes the main currency once the
 * base form has agreed to open, and the two lookup overrides recognise the account fields by name
 * and leave the other fields to the base form.
 */
#include "accounting/closing/FNC_EuroPrepocetForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
// Compares the whole name without regard to case: "UCET_PLUS" matches "ucet_plus",
// "Ucet_plus_refer" does not.
bool Je(const QString& sField, const char* sMeno) {
  return sField.compare(QLatin1String(sMeno), Qt::CaseInsensitive) == 0;
}
} // namespace

TFNC_EuroPrepocetForm::TFNC_EuroPrepocetForm() {
  setObjectName(QStringLiteral("FNC_EuroPrepocetForm"));
  setWindowTitle(QStringLiteral("Prepočet údajov na EURO"));
  tblParams.AddField(QStringLiteral("UCET_PLUS"), TFieldType::Integer);
  tblParams.AddField(QStringLiteral("UCET_PLUS_REFER"), TFieldType::String, 30);
  tblParams.AddField(QStringLiteral("UCET_MINUS"), TFieldType::Integer);
  tblParams.AddField(QStringLiteral("UCET_MINUS_REFER"), TFieldType::String, 30);
  Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
               QStringLiteral("Nasledovná procedúra vykoná prepočet údajov na menu EURO !"),
               QStringLiteral("Pred prepočtom údajov musia byt splnené nasl. podmienky:"),
               QStringLiteral("1. Odzálohovaná databáza PRED ročnou uzávierkou roka 2008"),
               QStringLiteral("    (vykoná sa automaticky pri uzávierke verziou 1.39)"),
               QStringLiteral("2. Uzavreté všetky zakúpené moduly, aj samotné účtovníctvo za rok 2008"),
               QStringLiteral("3. Vytlačené všetky zostavy a výkazy, ktoré treba archivovať a odovzdať v SKK"),
               QStringLiteral("   (neskoršie to bude možné len po obnove údajov pre menu SKK a spustením"),
               QStringLiteral("     verzie 1.39 programu - postupujte podľa návodu k verzie 1.40)"),
               QStringLiteral("Vyrovnanie počiatočného stavu po prepočte údajov na EURO (len PÚ)")});
  // The accounts get a panel of their own because the client panel already holds the warning. The
  // cast gives null unless PanelClient has a QVBoxLayout by now, so this has to stay after
  // whatever sets that layout.
  auto* pUcty = new QWidget(PanelClient);
  qobject_cast<QVBoxLayout*>(PanelClient->layout())->addWidget(pUcty);
  TSYS_FormLayout(pUcty, tblParams)
      .Row("Účet pre (MD - DAL) > 0 :", Lookup(QStringLiteral("Ucet_plus_refer")).Do(DBUcet_plus_refer))
      .Row("Účet pre (MD - DAL) < 0 :", Lookup(QStringLiteral("Ucet_minus_refer")).Do(DBUcet_minus_refer));
}

bool TFNC_EuroPrepocetForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  sMena = SYS_Global->GetHlavnaMena();
  return true;
}

int TFNC_EuroPrepocetForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  if (Je(sField, "ucet_plus"))
    return nVztahPlus;
  if (Je(sField, "ucet_minus"))
    return nVztahMinus;
  return TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

// The filter looks at characters 4 to 6 of the account: "501..." has "..." there and is left out,
// "501001" has "001" and stays. Its text begins with AND because it extends a condition; fields
// other than the two accounts get no filter from here.
bool TFNC_EuroPrepocetForm::BeforeCiselnik(const QString& sField) {
  if (!TFNC_ParamForm::BeforeCiselnik(sField))
    return false;
  // Synthetic account groups ("501...") cannot be picked.
  if (Je(sField, "ucet_plus") || Je(sField, "ucet_minus"))
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_EuroPrepocetForm);
