/*
 * Builds the configuration form of payment orders: the payer, a row per recipient and the
 * remaining settings. The recipient rows come from the record's list, whose prefixes form the
 * field names, so the form follows that list. IBAN editors are collected while the rows are built
 * and get their formatting together at the end. Picking the payer's account later copies its bank
 * details into the payer's fields, where they can still be edited.
 */
#include "payroll/MZD_KonfigPrikazForm.h"

#include "payroll/MZD_KonfigPrikazZaznam.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace SYS_Layout;

TMZD_KonfigPrikazForm::TMZD_KonfigPrikazForm() : TSYS_KonfigForm(std::make_unique<TMZD_KonfigPrikazZaznam>()) {
  setWindowTitle(QStringLiteral("Konfigurácia príkazov"));
  resize(900, 560);
  auto* pgcKonfig = new QTabWidget(Panel);
  pgcKonfig->setObjectName(QStringLiteral("pgcKonfig"));
  Panel->layout()->addWidget(pgcKonfig);
  QWidget* pStrana = TSYS_FormLayout::Page(pgcKonfig, QStringLiteral("tsZakladne"), QStringLiteral("Základné údaje"));
  // Slot 0 is the payer's IBAN editor and the following slots are the recipients', in list order.
  // Every slot has to be filled by the rows below, because the closing loop uses each pointer
  // unchecked.
  QList<TSYS_DBEdit*> aIbany(1 + TMZD_KonfigPrikazZaznam::Prijemcovia().size(), nullptr);

  auto* pPlatitel = new QGroupBox(QStringLiteral("Platiteľ"), pStrana);
  pStrana->layout()->addWidget(pPlatitel);
  TSYS_FormLayout(pPlatitel, Hlavicka)
      .Row("Účet:", Lookup("ucet_banky_refer"), Lookup("ucet_banky_nazov").ReadOnly())
      .Row("Banka:", Lookup("banka_refer"), Lookup("banka_nazov").ReadOnly())
      .Row("Pobočka:", Edit("pobocka"))
      .Row("Číslo účtu:", Edit("ucet"), "IBAN:", Edit("iban").Do(aIbany[0]))
      .Row("Miesto  vystavenia:", Edit("miesto"), "Doručiteľ príkazu:", Edit("dorucil"))
      .Row("Export:", Edit("cesta"));

  auto* pPrijemcovia = new QGroupBox(QStringLiteral("Príjemcovia"), pStrana);
  pStrana->layout()->addWidget(pPrijemcovia);
  TSYS_FormLayout prijemcovia(pPrijemcovia, Hlavicka);
  const char* aNadpisy[] = {"Číslo účtu", "Banka", "IBAN", "Variabilný symbol", "Konšt. sym.", "Špecifický symbol"};
  // Each field of a row takes two grid columns, a caption and an editor, so the headings go to
  // columns 1, 3, 5, 7, 9 and 11, above the editors.
  for (int i = 0; i < 6; ++i)
    prijemcovia.Layout()->addWidget(new QLabel(QString::fromUtf8(aNadpisy[i]), pPrijemcovia), 0, 1 + 2 * i);
  // Starts at 1 because slot 0 of aIbany belongs to the payer.
  int i = 1;
  for (const TMZD_KonfigPrikazZaznam::TPrijemca& r : TMZD_KonfigPrikazZaznam::Prijemcovia()) {
    const QString sPrefix = QLatin1String(r.sPrefix);
    // The prefix alone singles out this recipient, so changing it in the record's list would drop
    // the extra rate row.
    const bool bFond = sPrefix == QLatin1String("zsfo_");
    // The social fund's line follows the rate of the fund's creation.
    if (bFond)
      prijemcovia.Row(QString::fromUtf8(r.sPopis), Calc("zrsocf"), "%");
    // The fund's name already stands on the rate row above, so its account row has no caption. The
    // empty captions between the editors keep them under the headings, which stand in for captions
    // here. A new field needs its own "" and a heading at the same position.
    prijemcovia.Row(bFond ? QString() : QString::fromUtf8(r.sPopis), Edit(sPrefix + QStringLiteral("ucet")), "",
                    Lookup(sPrefix + QStringLiteral("bank_refer")), "",
                    Edit(sPrefix + QStringLiteral("iban")).Do(aIbany[i++]), "", Edit(sPrefix + QStringLiteral("varsym")),
                    "", Lookup(sPrefix + QStringLiteral("konsym_refer")), "", Edit(sPrefix + QStringLiteral("specsym")));
  }

  auto* pOstatne = new QGroupBox(QStringLiteral("Ostatné"), pStrana);
  pStrana->layout()->addWidget(pOstatne);
  TSYS_FormLayout(pOstatne, Hlavicka)
      .Row("Konštantné symboly:  Poistky:", Lookup("pois_kons_refer"), "Bankové zrážky:", Lookup("osta_kons_refer"))
      .Row("DM pre ročné zúčt. dane:", Lookup("dmroczuc_refer"), "DM pre zam. prémiu:", Lookup("dmpremia_refer"))
      .Row("", Check("konst", QStringLiteral("Konštantné symboly v riadkoch príkazu")))
      .Row("", Check("odpoc_zraz_dan", QStringLiteral("Odpočítať daňový bonus zo zrážkovej dane")))
      .Row("Počet položiek na stranu:", Edit("pocpol"));
  TSYS_FormLayout::KeepToTop(pStrana);

  // The IBANs are typed and shown in groups of four and stored without the blanks.
  QStringList aPolia;
  for (TSYS_DBEdit* p : aIbany) {
    NastavIbanEdit(p);
    // The names are taken from the editors themselves, so a recipient added to the list gets its
    // IBAN grouped without a second list to maintain.
    aPolia << p->Link().FieldName();
  }
  IbanyVSkupinach(Hlavicka, aPolia);
  // Called last, when all editors exist and the IBAN fields are set up.
  FormCreate();
}

// A failed read of the picked account leaves the fields as they were.
void TMZD_KonfigPrikazForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_KonfigForm::AfterCiselnik(sField, nCS);
  // Other lookups need nothing more, and clearing the account leaves the details copied earlier in
  // place.
  if (sField != QLatin1String("ucet_banky") || nCS < 1)
    return;
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT kod_banky, sidlo_pobocky, cislo_uctu, iban, dorucitel FROM ksz.bankove_ucty "
                       "WHERE cislo_subjektu = :u"),
        {{QStringLiteral("u"), nCS}});
    // An account that is not found changes nothing, like a failed read.
    if (r.RowCount() == 0)
      return;
    // The account holds the bank's record number, so the bank is filled in as a lookup, not as
    // plain text.
    FillLookup(&Hlavicka, QStringLiteral("banka"), int(r.AsInteger(0, 0)));
    Hlavicka.FieldByName(QStringLiteral("pobocka")).SetAsString(r.AsString(0, 1).trimmed());
    Hlavicka.FieldByName(QStringLiteral("ucet")).SetAsString(r.AsString(0, 2).trimmed());
    // Brought to the stored form, without blanks and in capitals: "sk12 3456" becomes "SK123456".
    // The grouping is for display only.
    Hlavicka.FieldByName(QStringLiteral("iban")).SetAsString(r.AsString(0, 3).remove(QLatin1Char(' ')).toUpper());
    Hlavicka.FieldByName(QStringLiteral("dorucil")).SetAsString(r.AsString(0, 4).trimmed());
  } catch (const EKolmar&) {
  }
}

KOLMAR_REGISTER_CLASS(TSYS_KonfigForm, TMZD_KonfigPrikazForm);
