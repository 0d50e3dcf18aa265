"""What is done to samples. A mono signal is a flat array; a stereo one has two rows."""

import zlib

import numpy as np

RATE = 44100
TAU = 2 * np.pi
LOUDNESS_WINDOW = 8192  # samples: about the fifth of a second over which the ear sums a short sound
KNEE, CEILING = 0.3, 0.6  # The mixer adds many sounds together, so none may come near full scale.


def dice(*names):
    """A random generator that gives the same numbers for the same names."""
    return np.random.default_rng(zlib.crc32(repr(names).encode()))


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (float(decibels) / 20)


def ramp(progress):
    """A smooth step from 0 to 1, flat outside that range."""
    progress = np.clip(progress, 0, 1)
    return progress * progress * (3 - 2 * progress)


def edges(time, attack, release):
    return ramp(time / attack) * ramp((time[-1] - time) / release)


def cycles(pitch):
    """The phase, in turns, of a pitch given for each sample."""
    return np.cumsum(pitch) / RATE


def wander(rng, time, rate):
    """A random curve between -1 and 1 that turns about `rate` times a second."""
    points = rng.uniform(-1, 1, int(time[-1] * rate) + 2)
    return np.interp(time * rate, np.arange(len(points)), points)


def low_pass(frequency, corner, order=2):
    return 1 / np.sqrt(1 + (frequency / corner) ** (2 * order))


def high_pass(frequency, corner, order=2):
    return (frequency / corner) ** order * low_pass(frequency, corner, order)


def band(frequency, centre, octaves):
    return np.exp(-2 * (np.log2((frequency + 1) / centre) / octaves) ** 2)


def transform_size(length):
    """The next length that the FFT is quick at."""
    return min(odd << ((length - 1) // odd).bit_length() for odd in (1, 3, 5))


def filtered(signal, response):
    size = transform_size(signal.shape[-1] + 2048)
    spectrum = np.fft.rfft(signal, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum, size)[..., :signal.shape[-1]]


def swept(signal, response, frame=1024):
    """Filters by `response(frequency, progress)`, where progress runs from 0 to 1 along the signal."""
    hop = frame // 2
    padded = np.pad(signal, (hop, frame))
    window = np.sin(np.pi * (np.arange(frame) + 0.5) / frame)
    frames = np.lib.stride_tricks.sliding_window_view(padded, frame)[::hop] * window
    progress = np.minimum(np.arange(len(frames)) * hop / len(signal), 1)[:, None]
    frames = np.fft.irfft(np.fft.rfft(frames) * response(np.fft.rfftfreq(frame, 1 / RATE), progress)) * window
    return (frames[1:, :hop] + frames[:-1, hop:]).ravel()[:len(signal)]


def powers(signal, hop):
    """The power in each window along the signal, weighted as the ear weighs it."""
    rows = np.pad(np.atleast_2d(signal), ((0, 0), (LOUDNESS_WINDOW // 2, LOUDNESS_WINDOW)))
    frames = np.lib.stride_tricks.sliding_window_view(rows, LOUDNESS_WINDOW, axis=1)[:, ::hop]
    frequency = np.fft.rfftfreq(LOUDNESS_WINDOW, 1 / RATE)
    weight = high_pass(frequency, 80, 1) ** 2 * (1 + 1.5 * high_pass(frequency, 1700) ** 2)
    return (np.abs(np.fft.rfft(frames)) ** 2 * weight).sum(2).mean(0) * 2 / LOUDNESS_WINDOW**2


def at_peak_loudness(signal, decibels):
    """Scaled so that its loudest moment is this loud."""
    return signal * (gain(decibels) / np.sqrt(powers(signal, LOUDNESS_WINDOW // 2).max()))


def at_mean_loudness(signal, decibels):
    return signal * (gain(decibels) / np.sqrt(powers(signal, LOUDNESS_WINDOW).mean()))


def limited(signal):
    """Peaks over the knee are rounded off below the ceiling."""
    over = np.maximum(np.abs(signal) - KNEE, 0)
    return signal - np.sign(signal) * (over - (CEILING - KNEE) * np.tanh(over / (CEILING - KNEE)))


def mixed(placed):
    """The sum of (start in seconds, signal) pairs."""
    total = np.zeros(max(samples(start) + len(signal) for start, signal in placed))
    for start, signal in placed:
        total[samples(start):][:len(signal)] += signal
    return total


def reverberation(signal, seconds):
    """What a hall gives back of a mono signal, in stereo and `seconds` longer. The highs die first."""
    time = clock(seconds)
    size = transform_size(len(signal) + len(time))
    spectrum = np.fft.rfft(signal, size)
    sides = []
    for side in ("left", "right"):
        hall = swept(dice(side).standard_normal(len(time)),
                     lambda frequency, progress: high_pass(frequency, 180) * low_pass(frequency, 5000 * 0.2**progress))
        hall *= gain(-60) ** (time / seconds) * ramp((time - 0.012) / 0.03)
        # Unit gain in the middle of the range, where the tunes are.
        response = np.fft.rfft(hall, size)
        middle = np.abs(response[300 * size // RATE:2000 * size // RATE])
        sides.append(np.fft.irfft(spectrum * response / np.sqrt(np.mean(middle**2)), size))
    return np.array(sides)[:, :len(signal) + len(time)]


def wrapped(signal, length):
    """A loop of that length: what rings on past the end sounds over the beginning."""
    loop = signal[:, :length].copy()
    loop[:, :signal.shape[1] - length] += signal[:, length:]
    return loop
