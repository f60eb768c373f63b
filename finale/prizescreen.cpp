#include "finale/prizescreen.h"

#include "app/screenhost.h"
#include "finale/pictureview.h"

#include <array>

namespace {

constexpr std::array<PrizeRow, 3> prizes = {{
    {ScreenId::Form12, ":/resources/prizes/prize1.jpg", ":/resources/icons/prize1.ico", ScreenId::Form13},
    {ScreenId::Form13, ":/resources/prizes/prize2.jpg", ":/resources/icons/prize2.ico", ScreenId::Form14},
    {ScreenId::Form14, ":/resources/prizes/prize3.jpg", ":/resources/icons/prize3.ico", ScreenId::Form15},
}};

} // namespace

const PrizeRow *prizeRow(ScreenId screen)
{
    for (const PrizeRow &row : prizes) {
        if (row.screen == screen)
            return &row;
    }
    return nullptr;
}

PrizeScreen::PrizeScreen(const PrizeRow &row, ScreenHost &host, Services &services)
    : Screen(row.screen, QStringLiteral("Prizes"), QString::fromUtf8(row.iconPath), host, services)
    , m_image1(new PictureView(QString::fromUtf8(row.picturePath), this))
{
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->move(0, 0);
    const ScreenId next = row.next;
    connect(m_image1, &PictureView::doubleClicked, this, [this, next] { this->host().open(next); });
    // A screen opened later covers this one for the rest of the run, so its
    // decoded picture need not stay in memory.
    connect(&host, &ScreenHost::screenOpened, this, [this](Screen *opened) {
        if (opened != this)
            m_image1->releasePicture();
    });
}
