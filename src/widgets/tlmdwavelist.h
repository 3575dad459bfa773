#pragma once
// An ordered list of stored WAV file images. Playing hands an image to a player that the window
// sets (the platform's sound output); the list itself never touches the OS.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class TLMDWaveList : public QWidget
{
    Q_OBJECT
public:
    using Player = std::function<void(const QByteArray &wave)>;

    explicit TLMDWaveList(QWidget *parent = nullptr);

    int Count() const { return int(m_items.size()); }
    /// The WAV image of item k; an index outside 0..Count()-1 raises zev::Error.
    const QByteArray &Item(int k) const;
    QString Name(int k) const;
    /// Appends an item; returns its index.
    int Add(const QString &name, const QByteArray &wave);
    /// Appends the whole file at path (a resource path such as ":/picksound.wav" too);
    /// raises zev::Error when it cannot be read.
    int AddFromFile(const QString &name, const QString &path);
    void Clear();

    /// Hands item k to the player; with no player set nothing plays. An index outside
    /// 0..Count()-1 raises zev::Error.
    void Play(int k);
    void SetPlayer(Player player) { m_player = std::move(player); }

private:
    struct Wave
    {
        QString name;
        QByteArray data;
    };
    void checkIndex(int k) const;

    QVector<Wave> m_items;
    Player m_player;
};
