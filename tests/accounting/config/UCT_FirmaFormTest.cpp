/*
 * Drives the company card TUCT_FirmaForm against a database session and compares what the user is
 * told with what ksz.firma then holds. The fixture inserts one row for 2026; a test loads it with
 * FRetrieve, changes it through Hlavicka or by clicking buttons, and mostly saves it with
 * FUpdate(true). File dialogs are answered from lists in session.prompter, which have to be filled
 * before the click that asks. Stored values are read through the owner's connection, so a change
 * that stayed in the card is not taken for a saved one.
 */
#include "accounting/config/UCT_FirmaForm.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_DBImage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// gtest builds a new fixture for each test, so neither the session nor the temporary folder
// carries anything over to the next one.
class UCT_FirmaFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Type 'PO' with a name already satisfies the card's rules, so tests that change only pictures
    // can save. The picture columns are left out and start as NULL.
    session.AsOwner(QStringLiteral(
        "INSERT INTO ksz.firma (rok, firma_nazov, typ_organizacie, ico, obec) VALUES (2026, 'Pôvodná s.r.o.', 'PO', "
        "'12345678', 'Nitra');"));
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // folder for its files.
    ASSERT_TRUE(dir.isValid());
  }

  // The column name is pasted into the SQL because a name cannot be a bound parameter. The result
  // stays a QVariant so that NULL can be told from stored bytes.
  QVariant Stored(const QString& sColumn) {
    return session.owner.Value(QStringLiteral("SELECT %1 FROM ksz.firma WHERE rok = 2026").arg(sColumn));
  }
  QString Path(const QString& sName) const { return QDir(dir.path()).filePath(sName); }
  // A real picture file of w × h pixels of one colour.
  QString Picture(const QString& sName, int w, int h, QColor color) const {
    QImage image(w, h, QImage::Format_RGB32);
    // A QImage made from a size has undefined pixels until it is filled.
    image.fill(color);
    // The suffix of sName decides the format written. EXPECT is used because ASSERT returns
    // without a value and does not compile in a function that returns one.
    EXPECT_TRUE(image.save(Path(sName)));
    return Path(sName);
  }
  static QByteArray Bytes(const QString& sFile) {
    QFile f(sFile);
    // A file that cannot be opened gives an empty array, just as an empty file does; callers pass
    // files that Picture has written.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void Click(TUCT_FirmaForm& card, const char* sButton) {
    auto* p = card.findChild<QPushButton*>(QString::fromLatin1(sButton));
    // ASSERT leaves just this helper: the calling test continues with the failure recorded.
    ASSERT_NE(p, nullptr) << sButton;
    p->click();
  }

  TClientSession session;
  QTemporaryDir dir;
};

// Type first, then the name; a natural person needs a surname and a first name.
// Every refusal is reported, and a refused save writes nothing.
TEST_F(UCT_FirmaFormTest, TypeNameAndNaturalPersonRules) {
  const QString sTyp = QStringLiteral("Typ organizácie je povinný údaj !");
  const QString sNazov = QStringLiteral("Názov organizácie je povinný údaj !");
  const QString sFO = QStringLiteral("Pre organizáciu typu \"Fyzická osoba\" priezvisko a meno je povinný údaj !");
  // sMessages is the whole text expected from session.Messages(), which joins several messages
  // with " | ", as in the FO case with no names at all.
  struct TCase {
    const char *sTyp, *sNazov, *sPriezvisko, *sMeno;
    QString sMessages; // empty: saved
  } aCases[] = {
      {"", "Firma s.r.o.", "", "", sTyp},
      {"", "", "Novák", "Ján", sTyp}, // the name is asked for only once there is a type
      {"PO", "", "", "", sNazov},
      {"PO", "   ", "", "", sNazov},
      {"PO", "Nová firma s.r.o.", "", "", QString()},
      {"FO", "Ján Novák - STAV", "Novák", "", sFO},
      {"FO", "Ján Novák - STAV", "", "Ján", sFO},
      {"FO", "Ján Novák - STAV", "  ", " ", sFO},
      {"FO", "", "", "", sNazov + QStringLiteral(" | ") + sFO},
      {"FO", "Ján Novák - STAV", "Novák", "Ján", QString()},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(std::string(c.sTyp) + "/" + c.sNazov + "/" + c.sPriezvisko + "/" + c.sMeno);
    session.prompter.aMessages.clear();
    // The cases share one row. The fifth saves 'Nová firma s.r.o.'; without this reset the sixth,
    // which is refused, would not find 'Pôvodná s.r.o.' in the table.
    session.AsOwner(QStringLiteral("UPDATE ksz.firma SET firma_nazov = 'Pôvodná s.r.o.', typ_organizacie = 'PO', "
                                   "fo_priezvisko = NULL, fo_meno = NULL"));
    // A refused save leaves its card in Edit with the rejected values, so each case takes a new
    // card.
    TUCT_FirmaForm card;
    ASSERT_TRUE(card.FRetrieve(2026));
    card.Hlavicka.Edit();
    card.Hlavicka.FieldByName(QStringLiteral("typ_organizacie")).SetAsString(QString::fromUtf8(c.sTyp));
    card.Hlavicka.FieldByName(QStringLiteral("firma_nazov")).SetAsString(QString::fromUtf8(c.sNazov));
    card.Hlavicka.FieldByName(QStringLiteral("fo_priezvisko")).SetAsString(QString::fromUtf8(c.sPriezvisko));
    card.Hlavicka.FieldByName(QStringLiteral("fo_meno")).SetAsString(QString::fromUtf8(c.sMeno));
    const bool bSaved = card.FUpdate(true);
    EXPECT_EQ(bSaved, c.sMessages.isEmpty());
    EXPECT_EQ(session.Messages(), c.sMessages);
    EXPECT_EQ(Stored(QStringLiteral("firma_nazov")).toString(),
              bSaved ? QString::fromUtf8(c.sNazov) : QStringLiteral("Pôvodná s.r.o."));
    // After a refusal the row is still being edited, so the user can correct the entry instead of
    // typing it again.
    EXPECT_EQ(card.Hlavicka.State(), bSaved ? TDataSetState::Browse : TDataSetState::Edit);
  }
}

// The three pictures load from real files of any format the program reads, are
// stored as the files' bytes, are written back to files and are cleared one by one.
TEST_F(UCT_FirmaFormTest, PicturesLoadSaveAndClear) {
  // The three pictures differ in size and colour, so a button that worked on the wrong one would
  // be noticed.
  const QString sLogo = Picture(QStringLiteral("logo.bmp"), 40, 40, Qt::red);
  const QString sPodpis = Picture(QStringLiteral("podpis.png"), 100, 20, Qt::blue);
  const QString sPodpis2 = Picture(QStringLiteral("podpis2.bmp"), 80, 20, Qt::green);
  TUCT_FirmaForm card;
  ASSERT_TRUE(card.FRetrieve(2026));
  // The names are handed out in the order of the clicks, so this list and the three clicks must
  // stay in step.
  session.prompter.aOpenFiles = QStringList{sLogo, sPodpis, sPodpis2};
  Click(card, "btnNacitat");
  Click(card, "btnNacitatP");
  Click(card, "btnNacitatP2");
  // value(0) gives an empty text when nothing was asked, so a missing question fails the
  // comparison instead of reading past the end.
  EXPECT_EQ(session.prompter.aOpenQuestions.value(0), QStringLiteral("Načítať obrázok||Bitmapové obrázky (*.bmp)|*.bmp"));
  // The test never calls Edit() here: loading a picture starts the edit by itself.
  EXPECT_EQ(card.Hlavicka.State(), TDataSetState::Edit);
  EXPECT_TRUE(card.imgLogo->HasPicture());
  EXPECT_EQ(card.imgPodpis->Picture().size(), QSize(100, 20));
  EXPECT_EQ(Stored(QStringLiteral("logo")), QVariant()) << "nothing is written before the save";
  ASSERT_TRUE(card.FUpdate(true)) << session.Messages().toStdString();
  EXPECT_EQ(Stored(QStringLiteral("logo")).toByteArray(), Bytes(sLogo));
  EXPECT_EQ(Stored(QStringLiteral("podpis")).toByteArray(), Bytes(sPodpis));
  EXPECT_EQ(Stored(QStringLiteral("podpis2")).toByteArray(), Bytes(sPodpis2));

  // Saved to files: the stamp as a bitmap (the extension decides), the signature
  // under a name without one, which gets a bitmap too.
  TUCT_FirmaForm again;
  // A second card reads the row anew, so the files written below come from the stored bytes and
  // not from pictures the first card still holds.
  ASSERT_TRUE(again.FRetrieve(2026));
  session.prompter.aSaveFiles = QStringList{Path(QStringLiteral("von.bmp")), Path(QStringLiteral("von2"))};
  Click(again, "btnUlozitP");
  Click(again, "btnUlozitP2");
  const QImage von(Path(QStringLiteral("von.bmp")), "BMP");
  EXPECT_EQ(von.size(), QSize(100, 20));
  // The stored bytes are those of a PNG file, so the .bmp name requires a conversion. The pixel is
  // taken from the middle of the 100 × 20 picture.
  EXPECT_EQ(von.pixelColor(50, 10), QColor(Qt::blue));
  EXPECT_EQ(QImage(Path(QStringLiteral("von2")), "BMP").pixelColor(1, 1), QColor(Qt::green));
  EXPECT_EQ(again.Hlavicka.State(), TDataSetState::Browse) << "saving to a file changes nothing";

  // Clearing the stamp and saving empties only the stamp.
  Click(again, "btnVymazatP");
  EXPECT_FALSE(again.imgPodpis->HasPicture());
  ASSERT_TRUE(again.FUpdate(true)) << session.Messages().toStdString();
  // A cleared picture becomes NULL again, as before the first load, not an empty byte string.
  EXPECT_EQ(Stored(QStringLiteral("podpis")), QVariant());
  EXPECT_EQ(Stored(QStringLiteral("logo")).toByteArray(), Bytes(sLogo));
  EXPECT_EQ(Stored(QStringLiteral("podpis2")).toByteArray(), Bytes(sPodpis2));
  EXPECT_EQ(session.Messages(), QString());
}

// A file that is no picture, a missing one, or a cancelled choice leaves the
// picture and the row as they were; only the failures warn.
TEST_F(UCT_FirmaFormTest, WhatIsNoPictureIsRefused) {
  const QString sLogo = Picture(QStringLiteral("logo.bmp"), 30, 30, Qt::red);
  {
    // This saved 30 × 30 logo is what the failed loads below must leave in place, both on the card
    // and in the row.
    TUCT_FirmaForm card;
    ASSERT_TRUE(card.FRetrieve(2026));
    session.prompter.aOpenFiles = QStringList{sLogo};
    Click(card, "btnNacitat");
    ASSERT_TRUE(card.FUpdate(true));
  }
  QFile text(Path(QStringLiteral("faktura.bmp")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  // The name promises a bitmap and the content is text, so judging by the suffix alone would
  // accept it.
  text.write("Toto nie je obrázok, len text s príponou bmp.\n");
  // Closing writes out QFile's buffer; before that the file could still look empty and merely
  // repeat the next case.
  text.close();
  QFile empty(Path(QStringLiteral("prazdny.bmp")));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  struct TCase {
    QString sFile;
    QString sMessage;
  } aCases[] = {
      {Path(QStringLiteral("faktura.bmp")), QStringLiteral("Súbor sa nedá otvorit!")},
      {Path(QStringLiteral("prazdny.bmp")), QStringLiteral("Súbor sa nedá otvorit!")},
      {Path(QStringLiteral("chyba.bmp")), QStringLiteral("Súbor sa nedá otvorit!")},
      {QString(), QString()}, // the dialog was cancelled
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sFile.toStdString());
    session.prompter.aMessages.clear();
    TUCT_FirmaForm card;
    ASSERT_TRUE(card.FRetrieve(2026));
    session.prompter.aOpenFiles = QStringList{c.sFile};
    Click(card, "btnNacitat");
    EXPECT_EQ(session.Messages(), c.sMessage);
    // A good load switches to Edit; a refused or cancelled one must not leave an edit begun.
    EXPECT_EQ(card.Hlavicka.State(), TDataSetState::Browse);
    EXPECT_EQ(card.imgLogo->Picture().size(), QSize(30, 30));
    EXPECT_EQ(Stored(QStringLiteral("logo")).toByteArray(), Bytes(sLogo));
  }

  // Saving what is not there, or where no file can be made, warns and writes nothing.
  struct TSave {
    // The two saves fail for different reasons: the stamp was never stored, while the logo exists
    // but its target folder "chyba" does not.
    const char* sButton;
    QString sFile;
  } aSaves[] = {{"btnUlozitP", Path(QStringLiteral("ziadny.bmp"))},
                {"btnUlozit", Path(QStringLiteral("chyba/logo.bmp"))}};
  for (const TSave& c : aSaves) {
    SCOPED_TRACE(c.sButton);
    session.prompter.aMessages.clear();
    TUCT_FirmaForm card;
    ASSERT_TRUE(card.FRetrieve(2026));
    session.prompter.aSaveFiles = QStringList{c.sFile};
    Click(card, c.sButton);
    EXPECT_EQ(session.Messages(), QStringLiteral("Súbor sa nedá uložit!"));
    EXPECT_FALSE(QFile::exists(c.sFile));
  }
}

// The card as the user sees it; KOLMARX_SHOTS names a folder to keep the picture in.
TEST_F(UCT_FirmaFormTest, Screenshot) {
  session.AsOwner(QStringLiteral(
      "UPDATE ksz.firma SET firma_nazov = 'Ján Novák - STAV', firma_nazov2 = 'stavebné práce', "
      "typ_organizacie = 'FO', fo_priezvisko = 'Novák', fo_meno = 'Ján', fo_titul = 'Ing.', dic = '1023456789', "
      "icdph = 'SK1023456789', sknace = '41200', danovy_urad = 'Nitra', ulica = 'Štúrova', cislo = '12', "
      "psc = '94901'"));
  QImage stamp(500, 100, QImage::Format_RGB32);
  stamp.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved.
    QPainter p(&stamp);
    p.setPen(QPen(Qt::darkBlue, 4));
    p.drawEllipse(10, 10, 80, 80);
    p.setFont(QFont(QStringLiteral("Sans"), 20));
    p.drawText(QRect(110, 0, 390, 100), Qt::AlignVCenter, QStringLiteral("Ján Novák - STAV"));
  }
  ASSERT_TRUE(stamp.save(Path(QStringLiteral("peciatka.png"))));
  TUCT_FirmaForm card;
  ASSERT_TRUE(card.FRetrieve(2026));
  session.prompter.aOpenFiles = QStringList{Path(QStringLiteral("peciatka.png"))};
  Click(card, "btnNacitatP");
  card.show();
  // Lets the shown window handle its pending layout and paint events before it is checked and
  // grabbed.
  QApplication::processEvents();
  EXPECT_EQ(card.DBTyp->currentText(), QStringLiteral("FO - Fyzická osoba"));
  EXPECT_EQ(card.findChild<QComboBox*>(QStringLiteral("danovy_urad"))->currentText(), QStringLiteral("Nitra"));
  // Without the variable the pictures go to the fixture's temporary folder and are removed with
  // it.
  const QString sDir = qEnvironmentVariable("KOLMARX_SHOTS", dir.path());
  EXPECT_TRUE(card.grab().save(QDir(sDir).filePath(QStringLiteral("firma.png"))));
  // Picks the last tab but one; count() includes hidden tabs, so adding a tab at the end changes
  // which page is pictured.
  card.pgcFirma->setCurrentIndex(card.pgcFirma->count() - 2);
  QApplication::processEvents();
  EXPECT_TRUE(card.grab().save(QDir(sDir).filePath(QStringLiteral("firma_podpis.png"))));
  // Loading the stamp began an edit that is never saved; it is dropped before the card is
  // destroyed.
  card.Hlavicka.Cancel();
}

} // namespace
