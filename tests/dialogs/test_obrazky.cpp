// The bitmaps of images/, the controls that show them, and the start-up that makes every dialog.
#include "Dialogy.h"
#include "dialogs/Znaky.h"
#include "dialogs/fHlaska.h"
#include "dialogs/fHradlo.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fNastupiste.h"
#include "dialogs/fOdbocka.h"
#include "dialogs/fRychlosti.h"
#include "dialogs/fRychlostnik.h"
#include "dialogs/fSklonovnik.h"
#include "dialogs/fStanice.h"
#include "dialogs/fStanicniKolej.h"
#include "dialogs/fTratovyUsek.h"
#include "dialogs/fUkonceniKoleje.h"
#include "dialogs/fVyhybky.h"
#include "dialogs/fZastavka.h"
#include "platform/Bitmapy.h"

#include <QDir>
#include <QImage>

// Draws the pictures in memory and compares them with the files on disk, first those in the source
// tree, then those beside the program, where the loaded pixmaps must also carry a mask.
// ObrazkySlozky() supplies the pairs of name and picture for both passes, so its list decides what
// is checked. A further test makes TBitmapa fail on a missing file and looks at the state it
// keeps. The last one runs on the dialog fixture and reads the global form pointers, which must
// lead to hidden windows with the expected object names.
TEST(Obrazky, SouboryVRepozitariOdpovidajiKresbeAVelikostemOvladacu) {
    // What the dialogs show them in: signal glyphs 35 × 12, platforms 17 × 161 and 161 × 17.
    const std::map<QString, QSize> velikosti = {{"L.bmp", {35, 12}},      {"S.bmp", {35, 12}},
                                                {"Lin.bmp", {35, 12}},    {"Sin.bmp", {35, 12}},
                                                {"nast.bmp", {17, 161}},  {"nastIn.bmp", {17, 161}},
                                                {"nastH.bmp", {161, 17}}, {"nastHIn.bmp", {161, 17}}};
    const std::vector<RSouborObrazku> obrazky = ObrazkySlozky();
    ASSERT_EQ(obrazky.size(), velikosti.size());
    for (const RSouborObrazku& o : obrazky) {
        SCOPED_TRACE(o.Jmeno.toStdString());
        // The lookup has to be asserted first, because at() below throws on a name the table
        // lacks.
        ASSERT_TRUE(velikosti.count(o.Jmeno));
        EXPECT_EQ(o.Obraz.size(), velikosti.at(o.Jmeno));
        // The committed file is what the drawing gives (scripts/make-images.sh remakes it).
        QImage soubor(QStringLiteral(JIZDOMER_SOURCE_DIR "/images/") + o.Jmeno);
        ASSERT_FALSE(soubor.isNull());
        // QImage compares the pixel format along with the contents, and a loaded bitmap may come
        // in another format than the drawn one, so both are brought to RGB32.
        EXPECT_EQ(soubor.convertToFormat(QImage::Format_RGB32),
                  o.Obraz.convertToFormat(QImage::Format_RGB32));
        // The background, which the controls leave out, is at the bottom-left corner and all around.
        const QRgb pozadi = o.Obraz.pixel(0, o.Obraz.height() - 1);
        EXPECT_EQ(o.Obraz.pixel(o.Obraz.width() - 1, 0), pozadi);
        EXPECT_EQ(o.Obraz.pixel(0, 0), pozadi);
        // There is a picture on it.
        int kresba = 0;
        // A differing pixel adds 1, since the bool converts to int. A 35 × 12 glyph has 420
        // pixels, and at least 21 of them must be drawn.
        for (int y = 0; y < o.Obraz.height(); ++y)
            for (int x = 0; x < o.Obraz.width(); ++x)
                kresba += o.Obraz.pixel(x, y) != pozadi;
        EXPECT_GT(kresba, 20);
    }
    // The upright glyphs of the built-in buttons.
    EXPECT_EQ(ZnakNavestidlaSvisle(true).size(), QSize(12, 35));
    EXPECT_EQ(ZnakNavestidlaSvisle(false), ZnakNavestidla(false).transformed(QTransform().rotate(90)));
}

TEST(Obrazky, SouboryLeziVedleProgramu) {
    for (const RSouborObrazku& o : ObrazkySlozky()) {
        const QPixmap p = NacistBitmapu(QStringLiteral("images/") + o.Jmeno);
        EXPECT_EQ(p.size(), o.Obraz.size()) << o.Jmeno.toStdString();
        // The background colour is left out.
        EXPECT_FALSE(p.mask().isNull());
    }
}

TEST(Obrazky, ChybejiciSouborSeOhlasiAObrazekZustane) {
    TBitmapa obrazek;
    // The good load comes first so that there is a picture and a name to keep when the second one
    // throws.
    obrazek.NacistSoubor(QStringLiteral("images/nast.bmp"));
    try {
        obrazek.NacistSoubor(QStringLiteral("images/neni.bmp"));
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // The message carries the path made by CestaUProgramu, while Soubor() below still gives
        // the relative path of the earlier load.
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Obrázek ") +
                                                   CestaUProgramu(QStringLiteral("images/neni.bmp")) +
                                                   QStringLiteral(" se nepodařilo načíst."));
    }
    EXPECT_EQ(obrazek.Soubor(), QStringLiteral("images/nast.bmp"));
    EXPECT_EQ(obrazek.Obraz().size(), QSize(17, 161));
}

using Start = PripravaDialogu;

TEST_F(Start, SpusteniVytvoriKazdyDialogJednouASkryty) {
    const std::vector<QWidget*> okna = {
        StaniceForm,       UkoncujiciKolejForm, RychlostnikForm, SklonovnikForm, KryjiciDopravnuForm,
        StanicniKolejForm, NastupisteForm,      RychlostiForm,   OdbockaForm,    HradloForm,
        HlaskaForm,        TratovyUsekForm,     ZastavkaForm,    VyhybkyForm};
    for (QWidget* o : okna) {
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->isVisible()) << o->objectName().toStdString();
    }
    EXPECT_NE(static_cast<QWidget*>(HradloForm), static_cast<QWidget*>(HlaskaForm));
    const char* jmena[] = {"StaniceForm",         "UkoncujiciKolejForm", "RychlostnikForm", "SklonovnikForm",
                           "KryjiciDopravnuForm", "StanicniKolejForm",   "NastupisteForm",  "RychlostiForm",
                           "OdbockaForm",         "HradloForm",          "HlaskaForm",      "TratovyUsekForm",
                           "ZastavkaForm",        "VyhybkyForm"};
    // The index pairs the two lists, so a form added to okna needs its name at the same place in
    // jmena. With fewer names than forms the loop would read past the array.
    for (size_t i = 0; i < okna.size(); ++i)
        EXPECT_EQ(okna[i]->objectName(), QString::fromLatin1(jmena[i]));
}
