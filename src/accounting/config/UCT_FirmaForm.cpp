/*
 * Builds the editing card of the client firm's yearly row: identity fields on top, then tabs for
 * addresses, contacts, register entry and three pictures. The editors are bound by column name to
 * the record Hlavicka, whose columns Popis() lists, and FKontrola judges the values held there,
 * not the widgets. Each picture tab comes from PicturePage, whose buttons pass their own object
 * name to a handler; PictureField turns that name into the column. Handlers that change a picture
 * go through BeginEdit first, while saving to a file only reads the row.
 */
#include "accounting/config/UCT_FirmaForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/ui/editors/SYS_DBImage.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// Pairs of stored code and shown text, built on the first call and returned by reference to one
// static object. FKontrola compares the stored code with "FO", so a code changed here must change
// there too.
const TSYS_ComboColumn& TypOrganizacie() {
  static const TSYS_ComboColumn c{{{QStringLiteral("FO"), QStringLiteral("FO - Fyzická osoba")},
                                   {QStringLiteral("PO"), QStringLiteral("PO - Právnická osoba")}}};
  return c;
}

// The office's name serves as code and as text, so the row stores the name itself; rewording an
// entry leaves rows saved earlier with a value outside the list.
const TSYS_ComboColumn& DanoveUrady() {
  static const TSYS_ComboColumn c = [] {
    TSYS_ComboColumn column;
    for (const char* s : {"Bratislava", "Trnava", "Trenčín", "Nitra", "Žilina", "Banská Bystrica", "Prešov", "Košice",
                          "pre vybrané daňové subjekty"})
      column.aItems.append({QString::fromUtf8(s), QString::fromUtf8(s)});
    return column;
  }();
  return c;
}

} // namespace

// The list matches the fields used by the constructor's editors, the picture tabs and FKontrola
// one for one. A field added to the card needs its column here as well.
TSYS_ZaznamPopis TUCT_FirmaForm::Popis() {
  // The card reads and writes the same columns of the company row.
  return TSYS_ZaznamPopis::Rocny(QStringLiteral("ksz.firma"))
      .Stlpce({QStringLiteral("firma_nazov"), QStringLiteral("firma_nazov2"), QStringLiteral("ico"),
               QStringLiteral("dic"), QStringLiteral("icdph"), QStringLiteral("typ_organizacie"),
               QStringLiteral("fo_priezvisko"), QStringLiteral("fo_meno"), QStringLiteral("fo_titul"),
               QStringLiteral("sknace"), QStringLiteral("ulica"), QStringLiteral("cislo"), QStringLiteral("psc"),
               QStringLiteral("obec"), QStringLiteral("p_nazov"), QStringLiteral("p_ulica"), QStringLiteral("p_cislo"),
               QStringLiteral("p_psc"), QStringLiteral("p_obec"), QStringLiteral("telefon"), QStringLiteral("mobil"),
               QStringLiteral("fax"), QStringLiteral("email"), QStringLiteral("www"), QStringLiteral("sidlo"),
               QStringLiteral("zr_nazov"), QStringLiteral("zr_cislo"), QStringLiteral("danovy_urad"),
               QStringLiteral("logo"), QStringLiteral("podpis"), QStringLiteral("podpis2")});
}

const QString TUCT_FirmaForm::sFilter = QStringLiteral("Bitmapové obrázky (*.bmp)|*.bmp");

// The record gets its column list before the editors are attached, the tabs are complete before
// the loop over them, and FormCreate() runs last, when the editors exist. Do(...) hands back the
// editor it made, which is how DBTyp, DBNazov and DBPriezvisko become available to FKontrola for
// focusing.
TUCT_FirmaForm::TUCT_FirmaForm() {
  setWindowTitle(QStringLiteral("Údaje o firme klienta"));
  resize(700, 600);
  Zaznam().Popis = Popis();

  auto* pHlava = new QWidget(Panel);
  pHlava->setObjectName(QStringLiteral("pnlFirma"));
  Panel->layout()->addWidget(pHlava);
  TSYS_FormLayout(pHlava, Hlavicka)
      .Row("Typ organizácie:", Combo("typ_organizacie", TypOrganizacie()).Prazdna().Do(DBTyp))
      .Row("Názov organizácie (pre FO/PO):", Edit("firma_nazov").Do(DBNazov))
      .Row("", Edit("firma_nazov2"))
      .Row("Priezvisko, meno, titul (pre FO):", Edit("fo_priezvisko").Do(DBPriezvisko), Edit("fo_meno"),
           Edit("fo_titul"))
      .Row("Idenrifikačné číslo organizácie (IČO):", Edit("ico"))
      .Row("Daňové identifikačné číslo (DIČ/RČ):", Edit("dic"))
      .Row("Identifikačné číslo pre DPH (IČ DPH):", Edit("icdph"))
      .Row("SK NACE:", Edit("sknace"))
      .Row("Daňový úrad:", Combo("danovy_urad", DanoveUrady()).Prazdna());

  pgcFirma = new QTabWidget(Panel);
  pgcFirma->setObjectName(QStringLiteral("pgcFirma"));
  Panel->layout()->addWidget(pgcFirma);
  TSYS_FormLayout(TSYS_FormLayout::Page(pgcFirma, QStringLiteral("tsSidlo"), QStringLiteral("Sídlo")), Hlavicka)
      .Row("Ulica:", Edit("ulica"), "Číslo:", Edit("cislo"))
      .Row("PSČ:", Edit("psc"), "Obec:", Edit("obec"));
  TSYS_FormLayout(TSYS_FormLayout::Page(pgcFirma, QStringLiteral("tsPosta"), QStringLiteral("Pošta")), Hlavicka)
      .Row("Názov:", Edit("p_nazov"))
      .Row("Ulica:", Edit("p_ulica"), "Číslo:", Edit("p_cislo"))
      .Row("PSČ:", Edit("p_psc"), "Obec:", Edit("p_obec"));
  TSYS_FormLayout(TSYS_FormLayout::Page(pgcFirma, QStringLiteral("tsKontakt"), QStringLiteral("Kontakt")), Hlavicka)
      .Row("Telefón:", Edit("telefon"), "Mobil:", Edit("mobil"))
      .Row("Fax:", Edit("fax"), "E-Mail:", Edit("email"))
      .Row("WWW:", Edit("www"));
  QWidget* pRegister = TSYS_FormLayout::Page(pgcFirma, QStringLiteral("tsRegister"), QStringLiteral("Sídlo prevádzky, register"));
  auto* pSidlo = new QGroupBox(QStringLiteral("  Sídlo prevádzky, ak sa líši od sídla firmy  "), pRegister);
  pRegister->layout()->addWidget(pSidlo);
  TSYS_FormLayout(pSidlo, Hlavicka).Row(Edit("sidlo"));
  auto* pZapis = new QGroupBox(QStringLiteral("  Zápis v obchodnom registri  "), pRegister);
  pRegister->layout()->addWidget(pZapis);
  TSYS_FormLayout(pZapis, Hlavicka).Row("Sídlo:", Edit("zr_nazov"), "Číslo:", Edit("zr_cislo"));
  pgcFirma->addTab(PicturePage(QStringLiteral("Logo ( pomer 1:1 )"), QStringLiteral("logo"), QString(), imgLogo),
                   QStringLiteral("Logo"));
  pgcFirma->addTab(PicturePage(QStringLiteral("Pečiatka a podpis / Vystavil ( pomer strán obrázku 1:5 )"),
                               QStringLiteral("podpis"), QStringLiteral("P"), imgPodpis),
                   QStringLiteral("Pečiatka a podpis"));
  pgcFirma->addTab(PicturePage(QStringLiteral("Len podpis ( pomer strán obrázku 1:4 )"), QStringLiteral("podpis2"),
                               QStringLiteral("P2"), imgPodpis2),
                   QStringLiteral("Podpis"));
  for (int i = 0; i < pgcFirma->count(); ++i)
    TSYS_FormLayout::KeepToTop(pgcFirma->widget(i));
  FormCreate();
}

// One picture with its three buttons, named with the picture's suffix.
QWidget* TUCT_FirmaForm::PicturePage(const QString& sCaption, const QString& sField, const QString& sSuffix,
                                     TSYS_DBImage*& pImage) {
  auto* pPage = new QWidget(pgcFirma);
  pPage->setObjectName(QStringLiteral("ts") + sField);
  auto* pLayout = new QVBoxLayout(pPage);
  pLayout->addWidget(new QLabel(sCaption, pPage));
  auto* pRow = new QHBoxLayout;
  pLayout->addLayout(pRow, 1);
  // pImage is a reference to the caller's member, so this assignment sets imgLogo, imgPodpis or
  // imgPodpis2; the page owns the widget as its Qt parent.
  pImage = new TSYS_DBImage(pPage);
  pImage->setObjectName(QStringLiteral("DB") + sField);
  pImage->SetField(&Hlavicka, sField);
  pRow->addWidget(pImage, 1);
  auto* pButtons = new QVBoxLayout;
  pRow->addLayout(pButtons);
  const struct {
    const char* sName;
    const char* sCaption;
    void (TUCT_FirmaForm::*fClick)(const QString&);
  } aButtons[] = {{"btnNacitat", "Načítať zo súboru", &TUCT_FirmaForm::NacitatClick},
                  {"btnUlozit", "Uložiť do súboru", &TUCT_FirmaForm::UlozitClick},
                  {"btnVymazat", "Vymazať obrázok", &TUCT_FirmaForm::VymazatClick}};
  for (const auto& b : aButtons) {
    auto* pButton = new QPushButton(QString::fromUtf8(b.sCaption), pPage);
    const QString sName = QString::fromUtf8(b.sName) + sSuffix;
    pButton->setObjectName(sName);
    // The lambda outlives the loop and its table, so it takes the method pointer and the name by
    // value. For the suffix "P2" the first button is btnNacitatP2, and a click calls
    // NacitatClick("btnNacitatP2"), which works on podpis2.
    connect(pButton, &QPushButton::clicked, this, [this, f = b.fClick, sName] { (this->*f)(sName); });
    pButtons->addWidget(pButton);
  }
  pButtons->addStretch(1);
  return pPage;
}

// Values are trimmed, so a name of blanks counts as missing. With type FO and both name and
// surname empty, two messages are set and the last focus request goes to DBPriezvisko. The name is
// looked at only once a type is given, as its check sits in the else branch.
bool TUCT_FirmaForm::FKontrola() {
  bool bResult = true;
  auto text = [this](const char* sField) { return Hlavicka.FieldByName(QString::fromUtf8(sField)).AsString().trimmed(); };
  const QString sTyp = text("typ_organizacie");
  if (sTyp.isEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Typ organizácie je povinný údaj !"));
    VSetFocus(DBTyp);
    bResult = false;
  } else if (text("firma_nazov").isEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Názov organizácie je povinný údaj !"));
    VSetFocus(DBNazov);
    bResult = false;
  }
  if (sTyp == QLatin1String("FO") && (text("fo_priezvisko").isEmpty() || text("fo_meno").isEmpty())) {
    SYS_Error->SetFail(QStringLiteral("Pre organizáciu typu \"Fyzická osoba\" priezvisko a meno je povinný údaj !"));
    VSetFocus(DBPriezvisko);
    bResult = false;
  }
  return bResult;
}

// The comparison is case-sensitive: btnNacitat, btnUlozit and btnVymazat end in a small t and so
// fall through to the logo. A new button whose base name ends in a capital P would be taken for
// the stamp picture.
QString TUCT_FirmaForm::PictureField(const QString& sButton) {
  if (sButton.endsWith(QLatin1String("P2")))
    return QStringLiteral("podpis2");
  if (sButton.endsWith(QLatin1Char('P')))
    return QStringLiteral("podpis");
  return QStringLiteral("logo");
}

// A row already being edited or inserted is left as it is, so Edit() is called from Browse alone.
// EAbort means the edit was refused and becomes false; other exceptions pass on to the caller.
bool TUCT_FirmaForm::BeginEdit() {
  if (!Hlavicka.Active())
    return false;
  if (Hlavicka.State() != TDataSetState::Browse)
    return true;
  try {
    Hlavicka.Edit();
    return true;
  } catch (const EAbort&) {
    return false;
  }
}

// The file must hold a picture the program can draw; only then does the row change.
void TUCT_FirmaForm::NacitatClick(const QString& sButton) {
  const QString sFile = SYS_Prompter().OpenFileName(QStringLiteral("Načítať obrázok"), QString(), sFilter);
  if (sFile.isEmpty())
    return;
  QFile file(sFile);
  QByteArray aData;
  if (file.open(QIODevice::ReadOnly))
    aData = file.readAll();
  // One test covers a failed open, a failed read and bytes that are no picture. What is stored
  // later is the file's content as read, without re-encoding.
  if (file.error() != QFileDevice::NoError || TSYS_DBImage::ReadPicture(aData).isNull()) {
    SYS_Error->SetWarning(QStringLiteral("Súbor sa nedá otvorit!"));
    return;
  }
  if (BeginEdit())
    Hlavicka.FieldByName(PictureField(sButton)).SetAsBlob(aData);
}

// Written in the format the file's extension names, a bitmap when it names none
// the program writes; the old file is replaced only by a complete picture.
void TUCT_FirmaForm::UlozitClick(const QString& sButton) {
  const QImage image = Hlavicka.Active()
                           ? TSYS_DBImage::ReadPicture(Hlavicka.FieldByName(PictureField(sButton)).AsBlob())
                           : QImage();
  const QString sFile = SYS_Prompter().SaveFileName(QStringLiteral("Uložiť obrázok"), QString(), sFilter,
                                                    QStringLiteral("bmp"));
  if (sFile.isEmpty())
    return;
  // A file logo.PNG gives "png"; a name without an extension gives an empty format and therefore
  // bmp. Qt lists its formats in lower case, hence toLower().
  QByteArray sFormat = QFileInfo(sFile).suffix().toLower().toLatin1();
  if (!QImageWriter::supportedImageFormats().contains(sFormat))
    sFormat = "bmp";
  // The picture is encoded in memory first, so an encoding failure is known before the target file
  // is touched.
  QByteArray aData;
  QBuffer buffer(&aData);
  buffer.open(QIODevice::WriteOnly);
  bool bOk = !image.isNull() && image.save(&buffer, sFormat.constData());
  if (bOk) {
    QSaveFile file(sFile);
    // All bytes must be taken and commit() must succeed; without commit() QSaveFile discards its
    // temporary file and the old one stays.
    bOk = file.open(QIODevice::WriteOnly) && file.write(aData) == aData.size() && file.commit();
  }
  if (!bOk)
    SYS_Error->SetWarning(QStringLiteral("Súbor sa nedá uložit!"));
}

void TUCT_FirmaForm::VymazatClick(const QString& sButton) {
  if (BeginEdit())
    Hlavicka.FieldByName(PictureField(sButton)).Clear();
}

KOLMAR_REGISTER_CLASS(TSYS_KonfigForm, TUCT_FirmaForm);
