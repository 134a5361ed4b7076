/*
 * Shows where a list is downloaded from and how old the copy on disk is, and proposes whether to
 * download it again. The constructor declares the three parameters before the layout that edits
 * them. FInit fills them with defaults and then corrects the defaults from the date that the check
 * object reads from disk.
 */
#include "codelists/partners/FNC_ZoznamDPHForm.h"

#include "codelists/partners/CIS_ZoznamDPHKontrola.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QDate>
#include <QPushButton>

using namespace SYS_Layout;

// The check object is kept by reference, so it must outlive the form.
TFNC_ZoznamDPHForm::TFNC_ZoznamDPHForm(const TCIS_ZoznamDPHKontrola& kontrola, const QString& sCaption)
    : kontrola(kontrola) {
  setWindowTitle(sCaption);
  btnCancel->setText(QStringLiteral("Skonči"));
  tblParams.AddField(QStringLiteral("URL"), TFieldType::String, 1000);
  tblParams.AddField(QStringLiteral("AKTUALIZACIA"), TFieldType::String, 1000);
  tblParams.AddField(QStringLiteral("STAHOVAT"), TFieldType::String, 1);
  TSYS_FormLayout(PanelClient, tblParams)
      .Row("URL kontrolného súboru:", Edit("URL"))
      .Row("Dátum aktualizácie zoznamu:", Edit("AKTUALIZACIA").ReadOnly())
      .Row("", Check("STAHOVAT", QStringLiteral("sťahovať aktuálny kontrolný súbor")));
}

bool TFNC_ZoznamDPHForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  tblParams.FieldByName(QStringLiteral("URL")).SetAsString(kontrola.Url());
  // This text stays when DatumZoznamu returns an empty string, that is, when there is no list
  // file.
  tblParams.FieldByName(QStringLiteral("AKTUALIZACIA")).SetAsString(QStringLiteral("( súbor ešte nebol stiahnutý )"));
  tblParams.FieldByName(QStringLiteral("STAHOVAT")).SetAsString(QStringLiteral("A"));
  try {
    TSYS_WaitCursor cursor;
    const QString sDatum = kontrola.DatumZoznamu();
    if (!sDatum.isEmpty())
      tblParams.FieldByName(QStringLiteral("AKTUALIZACIA")).SetAsString(sDatum);
    // The dates are compared as text, so this format must match the one DatumZoznamu returns.
    // Today's list sets "N"; yesterday's list or a missing one leaves "A".
    if (sDatum == QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")))
      tblParams.FieldByName(QStringLiteral("STAHOVAT")).SetAsString(QStringLiteral("N"));
  } catch (const EKolmar& e) {
    // An unreadable list file keeps the dialog from opening, unlike a missing one.
    SYS_Error->SetFail(QStringLiteral("Chyba pri načítaní súboru %1, chybové hlásenie:").arg(kontrola.sSubor) + e.Text());
    return false;
  }
  return true;
}
