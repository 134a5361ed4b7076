/*
 * Builds the shared dialog for taking over opening data and prepares it when it opens. A derived
 * class passes name, caption, text and perhaps a list of programs to the constructor; that list
 * decides whether rgProgram exists, and FInit takes the presence of rgProgram as the sign that
 * year and kind of books matter. Folder and program are kept in tblParams, to which the editors
 * are bound.
 */
#include "invoices/exchange/FNC_ImportKolmarForm.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_DBRadioGroup.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

TFNC_ImportKolmarForm::TFNC_ImportKolmarForm(const char* sObjectName, const QString& sCaption,
                                             const QStringList& aText, const TSYS_ComboColumn* pProgramy) {
  setObjectName(QLatin1String(sObjectName));
  setWindowTitle(sCaption);
  tblParams.AddField(QStringLiteral("ADRESAR"), TFieldType::String, 1000);
  auto* pKlient = new QVBoxLayout(PanelClient);
  lblText = new QLabel(aText.join(QLatin1Char('\n')), PanelClient);
  lblText->setObjectName(QStringLiteral("lblText"));
  pKlient->addWidget(lblText);
  auto* pPolia = new QWidget(PanelClient);
  TSYS_FormLayout layout(pPolia, tblParams);
  layout.Row("Adresár klienta:", Lookup(QStringLiteral("ADRESAR")).Do(DBAdresar));
  if (pProgramy) {
    // The field is added only with the choice of program, and before the row that binds to it by
    // name.
    tblParams.AddField(QStringLiteral("PROGRAM"), TFieldType::String, 1);
    layout.Row(Radio(QStringLiteral("PROGRAM"), QString(), *pProgramy).Do(rgProgram));
  }
  pKlient->addWidget(pPolia);
  pKlient->addStretch();
  connect(DBAdresar, &TSYS_ButtonEdit::Pick, this, [this] { DBAdresarPick(); });
  resize(520, pProgramy ? 260 : 200);
}

QStringList TFNC_ImportKolmarForm::Vysvetlenie(const QString& sCo, const QString& sProgram) {
  return {QStringLiteral("Nasledujúca funkcia vykoná import ") + sCo,
          QStringLiteral("z programu ") + sProgram + QStringLiteral(". K úspešnému importu je potrebné mať"),
          QStringLiteral("nainštalovaný databázový zdroj BDE, ktorý sa inštaluje spolu"),
          QStringLiteral("s programom ") + sProgram + QLatin1Char('.')};
}

// The two lists are built once and live until the program ends, so a derived constructor may pass
// a pointer to one. Being static, the method can be called before the base object exists.
const TSYS_ComboColumn& TFNC_ImportKolmarForm::Programy(bool bVelke) {
  const auto programy = [](const QString& sImport) {
    return TSYS_ComboColumn{
        {{QStringLiteral("1"), sImport + QStringLiteral(" z programu KOLMAR1 (jednoduché účtovníctvo)")},
         {QStringLiteral("2"), sImport + QStringLiteral(" z programu KOLMAR2 (podvojné účtovníctvo, mzdy a personalistika)")}}};
  };
  static const TSYS_ComboColumn male = programy(QStringLiteral("import")), velke = programy(QStringLiteral("Import"));
  return bVelke ? velke : male;
}

bool TFNC_ImportKolmarForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // Without the choice of program the dialog opens here, in any year and for either kind of books.
  if (!rgProgram)
    return true;
  if (bLenRokPocStavu && !JeRokPocStavu()) {
    SYS_Error->SetFail(QStringLiteral("Import je možné vykonať len v roku počiatočných stavov klienta !"));
    return false;
  }
  // The older single-entry program kept single-entry books only, the other one the rest.
  const bool bJU = SYS_Global->IsJU();
  tblParams.FieldByName(QStringLiteral("PROGRAM")).SetAsString(bJU ? QStringLiteral("1") : QStringLiteral("2"));
  // The buttons follow the order of Programy: position 0 is "1", position 1 is "2". Single-entry
  // books thus get the value "1" with only the first button open, other books "2" with only the
  // second.
  rgProgram->Buttons().at(0)->setEnabled(bJU);
  rgProgram->Buttons().at(1)->setEnabled(!bJU);
  return true;
}

void TFNC_ImportKolmarForm::DBAdresarPick() {
  const QString sAdresar = SYS_Prompter().FolderName(QStringLiteral("Adresár klienta"), DBAdresar->text());
  if (!sAdresar.isEmpty())
    tblParams.FieldByName(QStringLiteral("ADRESAR")).SetAsString(sAdresar);
}
