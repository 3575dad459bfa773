/*
 * Keeps named byte arrays in insertion order and passes one to the player callback on Play. Access
 * by index goes through checkIndex first, so a bad index throws before the list is read.
 */
#include "widgets/tlmdwavelist.h"

#include "core/error.h"

#include <QFile>

TLMDWaveList::TLMDWaveList(QWidget *parent)
    : QWidget(parent)
{
    // A non-visual component: it lives in the window's tree but is never seen.
    setVisible(false);
}

void TLMDWaveList::checkIndex(int k) const
{
    if (k < 0 || k >= m_items.size())
        throw zev::Error(QStringLiteral("List index out of bounds (%1)").arg(k));
}

const QByteArray &TLMDWaveList::Item(int k) const
{
    checkIndex(k);
    // This is a reference into the list: Add or Clear can leave it dangling, so copy the array to
    // keep it.
    return m_items[k].data;
}

QString TLMDWaveList::Name(int k) const
{
    checkIndex(k);
    return m_items[k].name;
}

int TLMDWaveList::Add(const QString &name, const QByteArray &wave)
{
    m_items.push_back({name, wave});
    return int(m_items.size()) - 1;
}

int TLMDWaveList::AddFromFile(const QString &name, const QString &path)
{
    QFile f(path);
    // Throws before Add, so a file that fails to open leaves the list unchanged.
    if (!f.open(QIODevice::ReadOnly))
        throw zev::Error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()));
    return Add(name, f.readAll());
}

void TLMDWaveList::Clear()
{
    m_items.clear();
}

void TLMDWaveList::Play(int k)
{
    checkIndex(k);
    if (m_player)
        m_player(m_items[k].data);
}
