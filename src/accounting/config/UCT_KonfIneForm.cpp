/*
 * Builds the card of the year's remaining settings, one tab per topic, on a row of
 * ksz.lokal_param. Two of its text columns pack several choices into fixed positions: Popis() cuts
 * them into derived fields for the editors, and FKontrola puts them together again through
 * ZaokruhlenieFaktur() and KonfigKodKV(). KodyKV() sets the order of the document kinds for the
 * SQL, the combos and the packed text alike, so reading and writing agree only while all go by its
 * index. NastavZaokruhlenie() keeps the rounding groups in step with their switch.
 */
#include "accounting/config/UCT_KonfIneForm.h"

#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_VypocetDPH.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_DBRadioGroup.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

const QString sUver = QStringLiteral("Úver");

TSYS_ComboColumn Codes(std::initializer_list<std::pair<const char*, const char*>> aCodes) {
  TSYS_ComboColumn c;
  for (const auto& [sCode, sText] : aCodes)
    c.aItems.append({QString::fromUtf8(sCode), QString::fromUtf8(sText)});
  return c;
}

// The chosen code becomes one character of zaokruhlenie_faktur, so codes must stay one character
// long; ZaokruhlenieFaktur() throws on a longer one.
const TSYS_ComboColumn& ZaokrNa() {
  static const TSYS_ComboColumn c = Codes({{"1", "desiatky centov"}, {"2", "eurá"}, {"3", "50 centov"}, {"4", "5 centov"}});
  return c;
}

const TSYS_ComboColumn& ZaokrSmer() {
  static const TSYS_ComboColumn c = Codes({{"1", "matematicky"}, {"2", "smerom hore"}, {"3", "smerom dole"}});
  return c;
}

// The combo codes of each document kind, made once and kept for the editors.
const QList<TSYS_ComboColumn>& KodyKVCombo() {
  static const QList<TSYS_ComboColumn> a = [] {
    QList<TSYS_ComboColumn> aColumns;
    for (const TUCT_KonfIneForm::TKodKV& kod : TUCT_KonfIneForm::KodyKV()) {
      TSYS_ComboColumn c;
      for (const char* s : kod.aKody)
        c.aItems.append({QString::fromLatin1(s), PopisKodKV(QString::fromLatin1(s))});
      aColumns << c;
    }
    return aColumns;
  }();
  return a;
}

} // namespace

TSYS_ZaznamPopis TUCT_KonfIneForm::Popis() {
  // The card writes the columns it reads by their own names; the fields derived
  // from them and the lookups are read only.
  TSYS_ZaznamPopis popis =
      TSYS_ZaznamPopis::Rocny(QStringLiteral("ksz.lokal_param"))
          .Stlpce({QStringLiteral("fd_od"), QStringLiteral("fd_do"), QStringLiteral("ponukat_uhradene"),
                   QStringLiteral("cerpanie_kr_ucet"), QStringLiteral("prepocitat_datumy"), QStringLiteral("polehote1"),
                   QStringLiteral("polehote2"), QStringLiteral("polehote3"), QStringLiteral("polehote4"),
                   QStringLiteral("polehote5"), QStringLiteral("zaokruhlenie_faktur"), QStringLiteral("koeficient"),
                   QStringLiteral("dual_povolit"), QStringLiteral("dual_od"), QStringLiteral("dual_do"),
                   QStringLiteral("dual_kurz"), QStringLiteral("ponuka_text_rok"), QStringLiteral("bv_uctovat_cm_kr"),
                   QStringLiteral("konfig_kod_kv")})
          .Odkaz(QStringLiteral("uver_prijem"))
          .Odkaz(QStringLiteral("uver_vydavok"));
  // SQL substring counts from 1: for "123" the fields z1, z2 and z3 read 1, 2 and 3. A null column
  // reads as empty text.
  for (int i = 1; i <= 3; ++i)
    popis.Vyraz(QStringLiteral("z%1").arg(i),
                QStringLiteral("(substring(coalesce(ksz.lokal_param.zaokruhlenie_faktur, ''), %1, 1))").arg(i));
  // Each kind takes two characters and a separator, so kind i starts at 1 + 3 * i: kind 0 at 1,
  // kind 4 at 13, kind 7 at 22. The flag kod_ano_nie follows the eighth separator, at 25.
  for (int i = 0; i < KodyKV().size(); ++i)
    popis.Vyraz(PoleKV(i),
                QStringLiteral("(substring(coalesce(ksz.lokal_param.konfig_kod_kv, 'XX'), %1, 2))").arg(1 + 3 * i));
  return popis.Vyraz(QStringLiteral("kod_ano_nie"),
                     QStringLiteral("(substring(coalesce(ksz.lokal_param.konfig_kod_kv, 'A'), %1, 1))")
                         .arg(1 + 3 * KodyKV().size()));
}

// An entry's place in this list is its place in the saved text and must match DruhyKodKV().
// Inserting or moving an entry would make rows already saved read under the wrong kind. The codes
// have two characters, and XX is also what an empty choice is written as.
const QList<TUCT_KonfIneForm::TKodKV>& TUCT_KonfIneForm::KodyKV() {
  static const QList<TKodKV> a = {
      {"Bankové výpisy:", {"XX", "B3"}},
      {"Pokl. doklady:", {"XX", "B3", "D1", "D2"}},
      {"Prijaté preddavky:", {"XX", "A1", "D2"}},
      {"Posk. preddavky:", {"XX", "B2"}},
      {"Faktúry vydané:", {"XX", "A1", "A2", "C1", "D1", "D2"}},
      {"Iné pohľadávky:", {"XX", "A1", "A2", "D1", "D2"}},
      {"Faktúry došlé:", {"XX", "B1", "B2", "B3", "C2"}},
      {"Iné záväzky:", {"XX", "B1", "B2", "B3"}},
  };
  return a;
}

// i must be a valid index of DruhyKodKV(), whose entry in lower case completes the field name.
// Popis(), the combos and KonfigKodKV() all take the name from here.
QString TUCT_KonfIneForm::PoleKV(int i) {
  return QStringLiteral("kod_") + DruhyKodKV()[i].toLower();
}

TUCT_KonfIneForm::TUCT_KonfIneForm() {
  setWindowTitle(QStringLiteral("Ostatné konfigurácie"));
  resize(720, 430);
  Zaznam().Popis = Popis();

  pgcKonfig = new QTabWidget(Panel);
  pgcKonfig->setObjectName(QStringLiteral("pgcKonfig"));
  Panel->layout()->addWidget(pgcKonfig);
  TSYS_FormLayout(TSYS_FormLayout::Page(pgcKonfig, QStringLiteral("tsFakturacia"), QStringLiteral("Fakturácia")), Hlavicka)
      .Row("Daňové obdobie pre FD upresniť medzi", Edit("fd_od"), "a", Edit("fd_do"), "dňom mesiaca.")
      .Row(Check("ponukat_uhradene", QStringLiteral("ponúkať aj celkom uhradené faktúry pri párovaní úhrad")))
      .Row(Check("cerpanie_kr_ucet",
                 QStringLiteral("kurzový rozdiel pri čerpaní zo zálohy účtovať cez účet preddavkov")))
      .Row(Check("prepocitat_datumy", QStringLiteral("vždy prepočítať dátumy podľa dátumu vyhotovenia")));
  QWidget* pRozpis = TSYS_FormLayout::Page(pgcKonfig, QStringLiteral("tsRozpis"), QStringLiteral("Rozpis neuhradenej sumy"));
  for (const char* s : {"V zostavách pre pohľadávky/záväzky celkovú", "neuhradenú sumu rozpísať podľa počtu dní",
                        "po lehote splatnosti:"})
    pRozpis->layout()->addWidget(new QLabel(QString::fromUtf8(s), pRozpis));
  TSYS_FormLayout(pRozpis, Hlavicka)
      .Row(Edit("polehote1").Dlzka(3), Edit("polehote2").Dlzka(3), Edit("polehote3").Dlzka(3),
           Edit("polehote4").Dlzka(3), Edit("polehote5").Dlzka(3));
  TSYS_FormLayout(TSYS_FormLayout::Page(pgcKonfig, QStringLiteral("tsZaokruhlenie"), QStringLiteral("Zaokrúhlenie faktúr")), Hlavicka)
      .Row(Check("z1", QStringLiteral("Zaokrúhľovať faktúry")).Hodnoty(QStringLiteral("1"), QStringLiteral("0")).Do(DBZ1))
      .Row(Radio("z2", QStringLiteral("Zaokrúhliť na"), ZaokrNa()).Do(DBZ2), Radio("z3", QString(), ZaokrSmer()).Do(DBZ3));
  TSYS_FormLayout(TSYS_FormLayout::Page(pgcKonfig, QStringLiteral("tsKoeficient"), QStringLiteral("Koeficient")), Hlavicka)
      .Row("Koeficient pre DPH", Calc("koeficient"));
  TSYS_FormLayout(TSYS_FormLayout::Page(pgcKonfig, QStringLiteral("tsUver"), sUver), Hlavicka)
      .Row("Druh príjmu (úver)", Lookup("uver_prijem_refer"), Lookup("uver_prijem_nazov"))
      .Row("Druh výdavku (splátka úveru)", Lookup("uver_vydavok_refer"), Lookup("uver_vydavok_nazov"));
  TSYS_FormLayout(TSYS_FormLayout::Page(pgcKonfig, QStringLiteral("tsDual"), QStringLiteral("Duálne zobrazenie")), Hlavicka)
      .Row(Check("dual_povolit", QStringLiteral("Povoliť duálne zobrazovanie cien")))
      .Row("Obdobie pre duálne zobrazovanie od", Date("dual_od"), "do", Date("dual_do"))
      .Row("Prepočtový kurz", Calc("dual_kurz"));
  TSYS_FormLayout(TSYS_FormLayout::Page(pgcKonfig, QStringLiteral("tsOstatne"), QStringLiteral("Ostatné")), Hlavicka)
      .Row("Texty riadkov ponúknuť z dokladov nie staršých ako", Edit("ponuka_text_rok"), "rokov.")
      .Row(Check("bv_uctovat_cm_kr",
                 QStringLiteral("výpisy v cudzej mene bez kontácie a účtu účtovať ako kurzový rozdiel")));
  QWidget* pKV = TSYS_FormLayout::Page(pgcKonfig, QStringLiteral("tsKVDPH"), QStringLiteral("KV DPH"));
  pKV->layout()->addWidget(new QLabel(QStringLiteral("Predvolené kódy dokladov pre KV DPH"), pKV));
  TSYS_FormLayout kv(pKV, Hlavicka);
  // Do() fills pCombo while the row is built, so the pointer can be used right after Row().
  for (int i = 0; i < KodyKV().size(); ++i) {
    TSYS_DBComboBox* pCombo = nullptr;
    kv.Row(QString::fromUtf8(KodyKV()[i].sLabel),
           Combo(PoleKV(i), KodyKVCombo()[i]).Do(pCombo));
    // The descriptions are long: the combo keeps its width and shows the start.
    pCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pCombo->setMinimumContentsLength(40);
  }
  kv.Row(Check("kod_ano_nie", QStringLiteral("zobrazovať na dokladoch údaje pre KV DPH")));
  for (int i = 0; i < pgcKonfig->count(); ++i)
    TSYS_FormLayout::KeepToTop(pgcKonfig->widget(i));
  connect(DBZ1, &QCheckBox::clicked, this, &TUCT_KonfIneForm::DBZ1Click);
  FormCreate();
}

// The constructor's call reaches this version and comes after the tabs exist. The base part runs
// first; then the loan tab, found by the caption it was made with, is shown only when IsJU()
// holds. Hiding a tab keeps its index, so the loop is undisturbed.
void TUCT_KonfIneForm::FormCreate() {
  TSYS_KonfigForm::FormCreate();
  for (int i = 0; i < pgcKonfig->count(); ++i)
    if (pgcKonfig->tabText(i) == sUver)
      pgcKonfig->setTabVisible(i, SYS_Global->IsJU());
}

// The base may refuse first, and then no filter is set. Only the two loan lookups get a filter
// here, 50 for uver_prijem and 51 for uver_vydavok.
bool TUCT_KonfIneForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_KonfigForm::BeforeCiselnik(sField))
    return false;
  if (sField == QLatin1String("uver_prijem"))
    SetFilterZlozka({50});
  else if (sField == QLatin1String("uver_vydavok"))
    SetFilterZlozka({51});
  return true;
}

// Trimming turns the blank kept for an unchosen group back into empty text, so the packing methods
// need to test only for empty.
QString TUCT_KonfIneForm::Kod(const QString& sField) const {
  return Hlavicka.FieldByName(sField).AsString().trimmed();
}

// Gives exactly three characters, since Popis() reads them by position. With only z3 = 2 chosen
// the result is "0 2": the first empty field becomes 0 because s is still empty, the second a
// blank that keeps the 2 in third place.
QString TUCT_KonfIneForm::ZaokruhlenieFaktur() const {
  QString s;
  for (const char* sField : {"z1", "z2", "z3"}) {
    const QString sKod = Kod(sField);
    if (sKod.size() > 1)
      throw EKolmar(QStringLiteral("Kód zaokrúhlenia faktúr \"%1\" musí mať jeden znak !").arg(sKod));
    s += sKod;
    // An unset switch is off; an unchosen group keeps its place blank.
    if (sKod.isEmpty())
      s += s.isEmpty() ? QStringLiteral("0") : QStringLiteral(" ");
  }
  return s;
}

// Gives 25 characters for the eight kinds: their codes and the flag, joined by a bar. With A1 for
// issued invoices alone it is XX|XX|XX|XX|A1|XX|XX|XX|N, where A1 starts at position 13, as
// Popis() expects.
QString TUCT_KonfIneForm::KonfigKodKV() const {
  QStringList a;
  for (int i = 0; i < KodyKV().size(); ++i) {
    const TKodKV& kod = KodyKV()[i];
    const QString sKod = Kod(PoleKV(i));
    // A code of another length would shift those after it, so it is refused; chopped(1) drops the
    // label's colon from the message.
    if (!sKod.isEmpty() && sKod.size() != 2)
      throw EKolmar(QStringLiteral("Kód dokladu pre KV DPH \"%1\" (%2) musí mať dva znaky !")
                        .arg(sKod, QString::fromUtf8(kod.sLabel).chopped(1)));
    a << (sKod.isEmpty() ? QStringLiteral("XX") : sKod);
  }
  const QString sAnoNie = Kod("kod_ano_nie");
  if (sAnoNie.size() > 1)
    throw EKolmar(QStringLiteral("Príznak zobrazovania údajov pre KV DPH \"%1\" musí mať jeden znak !").arg(sAnoNie));
  a << (sAnoNie.isEmpty() ? QStringLiteral("N") : sAnoNie);
  return a.join(QLatin1Char('|'));
}

bool TUCT_KonfIneForm::FKontrola() {
  // Outside edit state there is nothing to pack, and the two columns must not be written.
  if (Hlavicka.State() != TDataSetState::Edit)
    return true;
  try {
    // Both texts are built before either column is set, so a wrong code leaves both as they were;
    // the EKolmar thrown becomes a failure message and false.
    const QString sZaokr = ZaokruhlenieFaktur(), sKV = KonfigKodKV();
    Hlavicka.FieldByName(QStringLiteral("zaokruhlenie_faktur")).SetAsString(sZaokr);
    Hlavicka.FieldByName(QStringLiteral("konfig_kod_kv")).SetAsString(sKV);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  return true;
}

bool TUCT_KonfIneForm::FRezim(const QString& sMode) {
  (void)sMode;
  NastavZaokruhlenie();
  return true;
}

// Qt does not emit clicked on setChecked(), so a value shown by the program does not come through
// here.
void TUCT_KonfIneForm::DBZ1Click() {
  if (Hlavicka.State() == TDataSetState::Edit)
    NastavZaokruhlenie();
}

// By the field, not the check box: the row's state changes before its editors
// show the values of a row just loaded.
void TUCT_KonfIneForm::NastavZaokruhlenie() {
  // Active() is tested first, so the field of a closed record is not read and the group is
  // disabled.
  DBZ2->setEnabled(Hlavicka.Active() && Kod("z1") == DBZ1->sZapnute);
  DBZ3->setEnabled(DBZ2->isEnabled());
}

KOLMAR_REGISTER_CLASS(TSYS_KonfigForm, TUCT_KonfIneForm);
