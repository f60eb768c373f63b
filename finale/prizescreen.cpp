/*
 * Each prize screen is one picture from a small table keyed by screen id; a double-click on it
 * asks the host for the next screen.
 */
#include "finale/prizescreen.h"

#include "app/screenhost.h"
#include "finale/pictureview.h"

#include <algorithm>
#include <array>

namespace {

struct PrizeRow {
    ScreenId screen;
    const char *picturePath;
};

constexpr std::array<PrizeRow, 3> prizes = {{
    {.screen = ScreenId::Form12, .picturePath = ":/resources/prizes/prize1.jpg"},
    {.screen = ScreenId::Form13, .picturePath = ":/resources/prizes/prize2.jpg"},
    {.screen = ScreenId::Form14, .picturePath = ":/resources/prizes/prize3.jpg"},
}};

QString picturePath(ScreenId screen)
{
    const auto found = std::ranges::find(prizes, screen, &PrizeRow::screen);
    // Q_ASSERT_X checks only in debug builds, so a screen must have its row in prizes before it
    // uses this class.
    Q_ASSERT_X(found != prizes.end(), "PrizeScreen", "every prize screen has a picture");
    return QString::fromUtf8(found->picturePath);
}

} // namespace

PrizeScreen::PrizeScreen(const ScreenRow &row, ScreenHost &host, Services &services)
    : Screen(row, host, services)
    , m_image1(new PictureView(picturePath(row.screen), this))
{
    m_image1->setObjectName(QStringLiteral("Image1"));
    // PictureView sets its own size from the picture, so only the position is given.
    m_image1->move(0, 0);
    connect(m_image1, &PictureView::doubleClicked, this, [this] { this->host().openNext(id()); });
}
