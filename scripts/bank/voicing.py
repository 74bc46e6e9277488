"""Helpers for the voicing sheets: a preset is a family base plus what makes it itself."""

from params import *  # noqa: F401,F403  (the sheets use the short choice names)


def base(*parents, **values):
    """A family base: the parents' values, then these."""
    merged = {}
    for p in parents:
        merged.update(p)
    merged.update(values)
    return merged


def P(name, family, **values):
    """A voiced preset."""
    return {"name": name, "values": base(family, **values)}

