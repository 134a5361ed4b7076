/*
 * Edits an invoice text and keeps at most one default per folder. A new text starts without the
 * default flag; when a text is saved with it, FAfterUpdate takes the flag from the others.
 */
#include "codelists/CIS_TextyForm.h"

#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_TextyForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.text_faktur"))
      .Stlpce({QStringLiteral("riadky"), QStringLiteral("predvoleny")});
}

TCIS_TextyForm::TCIS_TextyForm() {
  setObjectName(QStringLiteral("CIS_TextyForm"));
  setWindowTitle(QStringLiteral("Texty faktúr"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(4).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Text:", Memo("riadky"))
      .Row("", Check("predvoleny", QStringLiteral("Predvolený text pri nahrávaní faktúr")));
  FormCreate();
}

bool TCIS_TextyForm::FAfterReset() {
  Hlavicka.FieldByName(QStringLiteral("predvoleny")).SetAsString(QStringLiteral("N"));
  return true;
}

bool TCIS_TextyForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }

// Only a text saved as default touches other records, so clearing the flag on the current default
// leaves the folder with none.
bool TCIS_TextyForm::FAfterUpdate() {
  if (Hlavicka.FieldByName(QStringLiteral("predvoleny")).AsString() != QLatin1String("A"))
    return true;
  try {
    // The folder is held in the register row, not in ksz.text_faktur, hence the join to
    // ksz.subjekty. If 5, 6 and 7 share a folder and 6 is saved as default, 5 and 7 get 'N', while
    // texts in other folders keep their flags.
    SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("UPDATE ksz.text_faktur SET predvoleny = 'N' FROM ksz.subjekty s "
                       "WHERE s.cislo_subjektu = ksz.text_faktur.cislo_subjektu "
                       "AND ksz.text_faktur.cislo_subjektu <> :cislo AND s.zlozka = :zlozka"),
        {{QStringLiteral("cislo"), nCislo_subjektu}, {QStringLiteral("zlozka"), nCislo_zlozky}});
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri aktualizácií textu !"), e.Text()));
    return false;
  }
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_TextyForm);
