// SPDX-License-Identifier: GPL-3.0-or-later
#include "direct_file_writer.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <liburing.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace kestrova {

namespace {

// Each write puts down one block; as many blocks as there are are on their way at once.
constexpr qsizetype kBlockBytes = 1024 * 1024;
constexpr int kBlockCount = 4;
// Where the file system does not say what it needs, blocks and buffers are aligned to this,
// which every common disk accepts.
constexpr qsizetype kDefaultAlignment = 4096;

struct FreeAligned {
    void operator()(char *memory) const { std::free(memory); }
};

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

const QString kRefused = QStringLiteral("the file system does not allow writes around the cache");

// The alignment direct writes to the file need, or 0 where the file system allows none.
qsizetype directWriteAlignment(int fd, QString *refusal) {
    struct statfs volume {};
    if (::fstatfs(fd, &volume) == 0 &&
        (volume.f_type == TMPFS_MAGIC || volume.f_type == RAMFS_MAGIC)) {
        *refusal = QStringLiteral("the file system keeps its files in memory");
        return 0;
    }
    struct statx info {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_DIOALIGN, &info) != 0 ||
        !(info.stx_mask & STATX_DIOALIGN))
        return kDefaultAlignment;
    const qsizetype alignment =
        std::max<qsizetype>({kDefaultAlignment, info.stx_dio_mem_align, info.stx_dio_offset_align});
    if (info.stx_dio_offset_align == 0 || kBlockBytes % alignment != 0) {
        *refusal = kRefused;
        return 0;
    }
    return alignment;
}

class DirectFileWriter final : public FileWriter {
public:
    DirectFileWriter(int fd, qsizetype alignment)
        : m_fd(fd)
        , m_alignment(alignment) {}

    // The blocks on their way are written from this writer's memory, so it waits for them.
    ~DirectFileWriter() override {
        while (waitForOne()) {
        }
        if (m_ringReady)
            ::io_uring_queue_exit(&m_ring);
    }

    DirectFileWriter(const DirectFileWriter &) = delete;
    DirectFileWriter &operator=(const DirectFileWriter &) = delete;

    // Sets up the ring and the blocks, then switches the file to direct writes.
    bool start(QString *refusal) {
        if (const int code = ::io_uring_queue_init(kBlockCount, &m_ring, 0); code < 0) {
            *refusal = QStringLiteral("io_uring: ") + systemError(-code);
            return false;
        }
        m_ringReady = true;
        m_memory.reset(
            static_cast<char *>(std::aligned_alloc(m_alignment, kBlockCount * kBlockBytes)));
        if (!m_memory) {
            *refusal = systemError(ENOMEM);
            return false;
        }
        for (int i = 0; i < kBlockCount; ++i)
            m_blocks[i].data = m_memory.get() + i * kBlockBytes;
        const int flags = ::fcntl(m_fd, F_GETFL);
        if (flags == -1 || ::fcntl(m_fd, F_SETFL, flags | O_DIRECT) != 0) {
            *refusal = kRefused + QStringLiteral(": ") + systemError(errno);
            return false;
        }
        return true;
    }

    bool write(QByteArrayView bytes) override {
        while (!bytes.isEmpty() && m_error.isEmpty()) {
            Block &block = m_blocks[m_current];
            const qsizetype taken = std::min(bytes.size(), kBlockBytes - block.filled);
            std::memcpy(block.data + block.filled, bytes.data(), taken);
            block.filled += taken;
            bytes = bytes.sliced(taken);
            if (block.filled == kBlockBytes)
                nextBlock();
        }
        return m_error.isEmpty();
    }

    bool flush() override {
        Block &last = m_blocks[m_current];
        const qsizetype tail = last.filled % m_alignment;
        const qsizetype aligned = last.filled - tail;
        const qint64 tailOffset = m_offset + aligned;
        if (aligned > 0 && m_error.isEmpty())
            submit(last, aligned);
        while (waitForOne()) {
        }
        if (!m_error.isEmpty())
            return false;
        // The last bytes fill no aligned block: written through the cache, they end the file
        // at its exact size.
        const int flags = ::fcntl(m_fd, F_GETFL);
        if (flags == -1 || ::fcntl(m_fd, F_SETFL, flags & ~O_DIRECT) != 0)
            return failWith(errno);
        const char *bytes = last.data + aligned;
        for (qsizetype done = 0; done < tail;) {
            const ssize_t written = ::pwrite(m_fd, bytes + done, tail - done, tailOffset + done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return failWith(written < 0 ? errno : EIO);
            done += written;
        }
        last.filled = 0;
        return true;
    }

    [[nodiscard]] QString errorString() const override { return m_error; }

private:
    struct Block {
        char *data = nullptr;
        qsizetype filled = 0;
        // While on its way: where it goes, and how much of it the disk has taken so far.
        qint64 offset = 0;
        qsizetype length = 0;
        qsizetype done = 0;
        bool busy = false;
    };

    void nextBlock() {
        submit(m_blocks[m_current], kBlockBytes);
        m_current = (m_current + 1) % kBlockCount;
        while (m_blocks[m_current].busy && waitForOne()) {
        }
    }

    void submit(Block &block, qsizetype length) {
        block.offset = m_offset;
        block.length = length;
        block.done = 0;
        block.filled = 0;
        block.busy = true;
        m_offset += length;
        ++m_inFlight;
        queue(block);
    }

    void queue(Block &block) {
        io_uring_sqe *entry = ::io_uring_get_sqe(&m_ring);
        if (!entry) {
            settle(block, -EBUSY);
            return;
        }
        ::io_uring_prep_write(entry, m_fd, block.data + block.done,
                              static_cast<unsigned>(block.length - block.done),
                              static_cast<__u64>(block.offset + block.done));
        ::io_uring_sqe_set_data(entry, &block);
        if (const int submitted = ::io_uring_submit(&m_ring); submitted < 0)
            settle(block, submitted);
    }

    // Takes one answer of the disk; false once nothing is on its way.
    bool waitForOne() {
        if (m_inFlight == 0)
            return false;
        io_uring_cqe *answer = nullptr;
        const int waited = ::io_uring_wait_cqe(&m_ring, &answer);
        if (waited == -EINTR)
            return true;
        if (waited < 0) {
            // The ring itself failed: nothing more comes back from it.
            failWith(-waited);
            for (Block &block : m_blocks)
                block.busy = false;
            m_inFlight = 0;
            return false;
        }
        auto *block = static_cast<Block *>(::io_uring_cqe_get_data(answer));
        const int result = answer->res;
        ::io_uring_cqe_seen(&m_ring, answer);
        settle(*block, result);
        return true;
    }

    // A write the disk took only in part (it filled up, say) is sent on for the rest, which
    // then names the reason, if there is one.
    void settle(Block &block, int result) {
        if (result > 0 && block.done + result < block.length && m_error.isEmpty()) {
            block.done += result;
            queue(block);
            return;
        }
        if (result <= 0)
            failWith(result < 0 ? -result : EIO);
        block.busy = false;
        --m_inFlight;
    }

    bool failWith(int code) {
        if (m_error.isEmpty())
            m_error = systemError(code);
        return false;
    }

    int m_fd;
    qsizetype m_alignment;
    io_uring m_ring{};
    bool m_ringReady = false;
    std::unique_ptr<char, FreeAligned> m_memory;
    std::array<Block, kBlockCount> m_blocks;
    int m_current = 0;
    int m_inFlight = 0;
    qint64 m_offset = 0;
    QString m_error;
};

} // namespace

std::unique_ptr<FileWriter> openDirectFileWriter(QFile &file, QString *refusal) {
    const qsizetype alignment = directWriteAlignment(file.handle(), refusal);
    if (alignment == 0)
        return nullptr;
    auto writer = std::make_unique<DirectFileWriter>(file.handle(), alignment);
    if (!writer->start(refusal))
        return nullptr;
    return writer;
}

} // namespace kestrova
