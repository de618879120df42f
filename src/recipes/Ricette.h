#pragma once

#include "archive/ArchiveFrame.h"
#include "recipes/Allergens.h"
#include "recipes/FoodCost.h"

#include <QImage>

class ArchiveWindow;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The window of the recipe archive "Ricettario.pro": one recipe at a time with its photo, the
// course picker, the price normalisation and the flag. Commands, navigation, messages, hints and
// the focus highlight are the archive machinery's (ArchiveWindow), configured here.
class TfrmRicette : public ArchiveFrame
{
    Q_OBJECT
public:
    explicit TfrmRicette(QWidget *parent = nullptr);
    ~TfrmRicette() override;

    // The photo of the card on screen (the placeholder picture when none was loaded).
    QImage photo() const { return m_photo; }
    void setPhoto(const QImage &photo);
    bool photoIsPlaceholder() const;

    // The allergens of the card on screen, as applied in the allergens dialog; Salva stores them
    // beside the recipe.
    const allergens::Declaration &allergens() const { return m_allergens; }
    void setAllergens(const allergens::Declaration &declaration);

    // The cost sheet of the card on screen, as applied in the cost dialog; Salva stores it beside
    // the recipe. lblCosto shows the cost of a portion from today's price list.
    const foodcost::Sheet &costSheet() const { return m_costSheet; }
    void setCostSheet(const foodcost::Sheet &sheet);

    static const QString photoSaveFailedMessage;
    static const QString photoStoreFailedMessage;

    // The handlers of the photo buttons and the picker (also reached by tests).
    void btnCaricaFotoClick();
    void btnAcquisisciFotoClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnZoomFotoClick();
    void cmdAllergeniClick();
    void cmdCostoClick();
    void impPortataClick();
    // The dialogs of find, print, RTF, export and the flagged list (RicetteDialogs.cpp).
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdWordClick();
    void cmdEsportaClick();
    void cmdSegnalateClick();
    void txtPrezzoExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCommands(QWidget *panel);
    void buildFields(QWidget *panel);
    void configureArchive();
    void connectDialogs();
    void showPhoto();
    void loadPhoto(qint64 position);
    void storePhoto(qint64 position);
    void showCost();
    QString salePrice() const;

    QImage m_photo;
    allergens::Declaration m_allergens;
    QLabel *lblAllergeni = nullptr;
    foodcost::Sheet m_costSheet;
    QLabel *lblCosto = nullptr;
    QWidget *m_panel = nullptr;
    QFrame *m_photoFrame = nullptr;
    QWidget *m_flagBox = nullptr;
    QLabel *imgFoto = nullptr;
    QLabel *imgBianco = nullptr;
    QLineEdit *txtPortata = nullptr;
    QPushButton *btnFocus = nullptr;
};
